// The names under which the editor and its companion program keep their
// settings (organisation and application) and report their version.
#pragma once

// Must precede the settings store.
void setApplicationIdentity();
