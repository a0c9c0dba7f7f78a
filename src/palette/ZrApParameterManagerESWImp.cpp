// ZrApParameterManagerESWImp.cpp - the palette bridge's private implementation.
#include "palette/ZrApParameterManagerESWImp.h"

#include "palette/ZrPaletteCall.h"

ZrApParameterManagerESWImp* ZrApParameterManagerESWImp::instance() {
    // Never destroyed, so that no exit-time destructor runs after the palette is gone.
    static ZrApParameterManagerESWImp* const theImp = new ZrApParameterManagerESWImp();
    return theImp;
}

ZrParameterFilter* ZrApParameterManagerESWImp::getCurrentFilter() const {
    return ZrPaletteCall::call(mpHost, &IZrApParameterManagerESWHost::getCurrentFilter, nullptr);
}

ZrApParameterManagerESWImp::~ZrApParameterManagerESWImp() = default;
