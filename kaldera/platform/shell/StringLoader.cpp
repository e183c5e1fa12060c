/*
 * Keeps one process-wide loader function; without one, or after an empty one is set, lookups give
 * empty strings.
 */
#include "StringLoader.h"

namespace {
std::function<std::string(int)>& Loader() {
    static std::function<std::string(int)> loader;
    return loader;
}
} // namespace

void SetStringLoader(std::function<std::string(int id)> loader) {
    Loader() = std::move(loader);
}

std::string LoadLayerString(int id) {
    return Loader() ? Loader()(id) : std::string();
}
