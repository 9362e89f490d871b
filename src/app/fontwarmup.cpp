#include "app/fontwarmup.h"

#include "common/secondcore.h"

#include <fontconfig/fontconfig.h>

FontConfigurationWarmUp::FontConfigurationWarmUp()
    : reader(runOnAnotherCore([] { FcInit(); }))
{
    // Without a second core nothing is started: the toolkit reads the
    // configuration itself when it first needs it, as it always does.
}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    wait();
}

void FontConfigurationWarmUp::wait()
{
    joinFromAnyCore(reader);
}
