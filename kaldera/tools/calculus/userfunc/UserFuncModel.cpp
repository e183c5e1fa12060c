#include "UserFuncModel.h"

#include "NumberText.h"
#include "StringIds.h"

CUserFuncRow UserFuncRowTexts(RationalFunc& f, double x) {
    return {FormatFixed(x, 2), RationalResultText(f, f.Value(x))};
}

CPlotFacts UserFuncPlotFacts() {
    CPlotFacts facts;
    facts.titleId = IDS_USER_FUNCTION_TITLE;
    facts.curves = {{{PS_SOLID, RGB(0, 0, 128)}, {PS_SOLID, RGB(0, 0, 128)}}};
    return facts;
}
