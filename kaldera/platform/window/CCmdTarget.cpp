/*
 * Finds the member function mapped to a notification or message and calls it on this object. Both
 * searches start at the map from the virtual GetMessageMap and follow base links, so a derived
 * class's entry wins over its base's.
 */
#include "CCmdTarget.h"

#include <map>
#include <string>

const MessageMap CCmdTarget::s_messageMap{};

bool CCmdTarget::DispatchNotify(unsigned code, int id) {
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (const MessageMapEntry& e : map->entries) {
            if (e.kind != MessageMapEntry::Kind::Notify || e.code != code || id < e.firstId ||
                id > e.lastId) {
                continue;
            }
            // A matching entry without a handler still ends the search and counts as handled.
            if (e.onNotify) {
                (this->*e.onNotify)();
            } else if (e.onNotifyId) {
                (this->*e.onNotifyId)(id);
            }
            return true;
        }
    }
    return false;
}

bool CCmdTarget::DispatchMessage(unsigned message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    // An entry whose registered number is still 0 must not match.
    if (message == 0) {
        return false;
    }
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (const MessageMapEntry& e : map->entries) {
            const bool matches =
                (e.kind == MessageMapEntry::Kind::Message && e.message == message) ||
                (e.kind == MessageMapEntry::Kind::RegisteredMessage && e.registered &&
                 *e.registered == message);
            if (matches && e.onMessage) {
                result = (this->*e.onMessage)(wParam, lParam);
                return true;
            }
        }
    }
    return false;
}

unsigned RegisterWindowMessage(const char* name) {
    static std::map<std::string, unsigned> numbers;
    if (!name || !*name) {
        return 0;
    }
    // The size is taken before the insertion: the first name gets 0xC000, the second 0xC001, and a
    // repeated name keeps its number.
    const auto [it, inserted] =
        numbers.emplace(name, 0xC000u + static_cast<unsigned>(numbers.size()));
    return it->second;
}
