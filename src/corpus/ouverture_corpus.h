#pragma once

#include "shared/contexte.h"

#include <QString>

namespace pavelin {

class FenetreHote;

// The window's Open dialog (its CmDlg): the path chosen, empty when the user cancels.
QString ChoisirFichier(FenetreHote& fenetre, const QString& titre, const QString& filtre, const QString& extension);

// Makes a corpus file the open corpus. Asks for it in the main window's Open dialog (or, with
// OuvrirSansDialogue, takes NomCorpus as it stands and keeps the row height), puts it at the top of the
// recent list, reads its themes and interviews (a listed sound that is missing gets a box and is left out)
// and has the theme legends, the interview list with its extract bars, the data table and the flat count
// drawn. A cancelled dialog, or the corpus already open, changes nothing but EntCours (0). An opening that
// stops (file missing or unreadable, section tag missing, a failure part-way through the drawing) leaves
// no corpus open. The main window's pointer is the arrow on every way out.
void Ouvrir_Corpus(Contexte& ctx);

}  // namespace pavelin
