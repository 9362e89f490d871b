// The airspace files opened for one upload and which of their airspaces the
// pilot keeps: one flag per airspace beside the model, so that the model stays
// what the file said and a view (the dialog's tree) only changes the flags.
#pragma once

#include "airspace/airspacemodel.h"

#include <vector>

class AirspaceSelection
{
public:
    // Adds a file after the others, every airspace chosen; returns its index.
    int addFile(AirspaceFile file);

    int fileCount() const { return int(files.size()); }
    const AirspaceFile &file(int iFile) const { return files.at(size_t(iFile)); }

    // Whether an airspace goes into the budget and the upload: chosen and not set
    // aside. Indexes outside the files read as not chosen.
    bool isChosen(int iFile, int iAirspace) const;
    // A set-aside airspace stays unchosen whatever is asked.
    void setChosen(int iFile, int iAirspace, bool bChosen);
    void setFileChosen(int iFile, bool bChosen);

private:
    std::vector<AirspaceFile> files;
    std::vector<std::vector<bool>> chosen;   // parallel to files and their airspaces
};
