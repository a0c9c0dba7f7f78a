// IZrApParameterManagerESWHost.cpp - the out-of-line destructors of the palette interfaces.
#include <zrparameter/palette/IZrApParameterManagerESWHost.h>

IZrApParameterManagerESWHost::~IZrApParameterManagerESWHost() = default;

IZrApParameterManagerESWHostEvents::~IZrApParameterManagerESWHostEvents() = default;
