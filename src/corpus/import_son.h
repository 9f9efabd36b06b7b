#pragma once

#include "platform/dossiers.h"
#include "shared/contexte.h"

#include <QString>

namespace pavelin {

// Adds a WAV file to the open corpus as its last interview: offers the converter for a 16-bit or stereo
// file, copies a file from elsewhere into the corpus folder (asking first), refuses a name the corpus
// already lists, checks that the listening window's player loads it, lists it in the corpus file, creates
// its empty transcription, adds its row to the main window and loads it into the listening window. Every
// refusal is told in a box. No corpus open: offers to open one, and imports nothing. `NomFich` empty: asks
// for the file, the path chosen written back. The converter is the program named "pavelin" in
// `dossierProgramme`, the running program's own folder.
void Importer_FichierSon(Contexte& ctx, QString& NomFich, const QString& dossierProgramme = DossierProgramme());

// Hands the converted file of a conversion whose add-to-corpus box is ticked to the import, run under the
// entry guard: whatever the import throws is shown there and never reaches the converter window.
void RelierImportALaConversion(Contexte& ctx);

}  // namespace pavelin
