#pragma once

#include "shared/declarations.h"

#include <QFile>
#include <QString>
#include <QStringView>
#include <optional>

namespace pavelin {

// A hidden file (its name begins with a dot) does not count as a file of the corpus.
bool FichierCache(const QString& chemin);

// Opens a regular file for reading, unbuffered. A folder, a pipe or a device is refused without being
// waited on (a pipe would hold the reading until someone wrote to it).
bool OuvrirFichierOrdinaire(QFile& fichier, const QString& chemin);

// The path of the regular, visible file that answers to `chemin`, names being matched as on the system
// the corpora come from: the exact name first, else the one name of its folder that equals it without
// regard to case. Empty when there is none, or several that differ only in case.
QString TrouverFichier(const QString& chemin);

// Reads with `lire` the file that answers to `chemin` as TrouverFichier finds it. The exact name is read
// straight away, which spares a look-up for each of the thousands of files of a corpus; the folder is
// searched only when that fails. `lire` gives an optional, empty when the file cannot be read.
template <typename Lecture>
auto LireFichierTrouve(const QString& chemin, Lecture lire) -> decltype(lire(chemin))
{
    if (chemin.isEmpty())
        return std::nullopt;
    if (!FichierCache(chemin)) {
        if (auto lu = lire(chemin))
            return lu;
    }
    const QString trouve = TrouverFichier(chemin);
    if (trouve.isEmpty() || trouve == chemin)
        return std::nullopt;
    return lire(trouve);
}

// The name of a companion file ("Rtr", "Lct", "Bmp") of interview i of the open corpus, its sound being
// RepProjet followed by Fichier; empty when the sound's name is too short to have one.
QString NomCompagnonEntretien(const EtatCorpus& corpus, std::size_t i, QStringView extension);

}  // namespace pavelin
