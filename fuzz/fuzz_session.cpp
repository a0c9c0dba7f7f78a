// fuzz_session.cpp - the console host's session interpreter on hostile scripts.
//
// Each input is one script, run by a fresh session over a fresh sample plug-in
// (its collection the active one) with the text palette attached (its drawing
// goes to /dev/null), in a drawing of its own. Everything is taken down at the
// end, so that every input starts from the same state and LeakSanitizer sees
// what the run left behind.
#include "SamplePlugin.h"
#include "Session.h"
#include "TextPalette.h"

#include <zrparameter/ZrParameters.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace {

std::FILE* nowhere() {
    static std::FILE* file = std::fopen("/dev/null", "w");
    return file;
}

TextPalette* gPalette = nullptr;

void setCurrentRow(const ZrParameter* parameter) {
    gPalette->setCurrentRow(parameter);
}

void setFilter(ZrParameterFilter* filter) {
    gPalette->setFilter(filter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A script may have changed the settings; every input starts from the defaults.
    ZrHost::CoreServices& core = ZrHost::core();
    core.setVariable(L"LUNITS", 2);
    core.setVariable(L"LUPREC", 4);
    core.setVariable(L"AUNITS", 0);
    core.setVariable(L"AUPREC", 0);

    TextPalette palette(nowhere());
    gPalette = &palette;
    ZrApParameterManagerESW::instance()->setHost(&palette);
    ZrDbDatabase database;
    ZrApDocument* document =
        zrDocManagerPtr()->addDocument(std::make_unique<ZrApDocument>(&database));
    {
        Sample::Plugin plugin;
        plugin.start();
        {
            SessionContext context;
            context.palette = PaletteControls{&setCurrentRow, &setFilter};
            context.document = document;
            std::ostream out(nullptr); // a stream without a buffer takes everything in silence
            Session session(context, out);
            std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
            session.run(script, "", true);
        }
        plugin.stop();
    }
    ZrParameterManager::destroy();
    zrDocManagerPtr()->closeDocument(document);
    ZrApParameterManagerESW::instance()->setHost(nullptr);
    gPalette = nullptr;
    return 0;
}
