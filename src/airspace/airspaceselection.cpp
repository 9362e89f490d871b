/*
 * Keeps one choice flag per airspace beside each added file, with set-aside airspaces held
 * unchosen at add time, on every write and on every read; out-of-range indexes read as unchosen
 * and are ignored on write.
 */
#include "airspace/airspaceselection.h"

#include <utility>

int AirspaceSelection::addFile(AirspaceFile file)
{
    std::vector<bool> flags(file.airspaces.size());
    for (size_t a = 0; a < flags.size(); ++a)
        flags[a] = !file.airspaces[a].isSetAside();
    files.push_back(std::move(file));
    // Pushed right after the file, so a file index also indexes its flags.
    chosen.push_back(std::move(flags));
    return int(files.size()) - 1;
}

bool AirspaceSelection::isChosen(int iFile, int iAirspace) const
{
    if (iFile < 0 || iFile >= fileCount() || iAirspace < 0 || size_t(iAirspace) >= chosen[size_t(iFile)].size())
        return false;
    return chosen[size_t(iFile)][size_t(iAirspace)] && !files[size_t(iFile)].airspaces[size_t(iAirspace)].isSetAside();
}

void AirspaceSelection::setChosen(int iFile, int iAirspace, bool bChosen)
{
    if (iFile < 0 || iFile >= fileCount() || iAirspace < 0 || size_t(iAirspace) >= chosen[size_t(iFile)].size())
        return;
    chosen[size_t(iFile)][size_t(iAirspace)] = bChosen && !files[size_t(iFile)].airspaces[size_t(iAirspace)].isSetAside();
}

void AirspaceSelection::setFileChosen(int iFile, bool bChosen)
{
    if (iFile < 0 || iFile >= fileCount())
        return;
    // Goes through setChosen so set-aside airspaces stay unchosen.
    for (size_t a = 0; a < chosen[size_t(iFile)].size(); ++a)
        setChosen(iFile, int(a), bChosen);
}
