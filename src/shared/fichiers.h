#pragma once

#include "shared/declarations.h"

#include <QString>
#include <QStringView>

namespace pavelin {

// The path of the regular, visible file that answers to `chemin`, names being matched as on the system
// the corpora come from: the exact name first, else the one name of its folder that equals it without
// regard to case. Empty when there is none, or several that differ only in case.
QString TrouverFichier(const QString& chemin);

// The companion file ("Rtr", "Lct", "Bmp") of a sound, looked up as TrouverFichier does; empty when none.
QString TrouverCompagnon(const QString& cheminSon, QStringView extension);

// The companion file of interview i of the open corpus (its sound being RepProjet followed by Fichier).
QString CompagnonEntretien(const EtatCorpus& corpus, std::size_t i, QStringView extension);

}  // namespace pavelin
