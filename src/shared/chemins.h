#pragma once

#include <QString>
#include <QStringView>

namespace pavelin {

// The name part of a path: the text after its last '/' or '\' (corpora made on Windows use '\').
QString NomDeFichier(const QString& chemin);
// The folder part of a path: its text up to and including its last '/' or '\'; empty when it has none.
QString DossierDuChemin(const QString& chemin);

// Where a path comes from: a corpus file, made on Windows ('\' separates folders), or the user on this
// system (a dialog, a drop), taken as it is.
enum class OrigineChemin { Corpus, Systeme };

// A path read from a corpus file as a path of this system: '\' is a folder separator.
QString CheminLocal(const QString& chemin);

// The sound file of an interview: the corpus folder followed by the name the corpus file gives.
QString CheminDuSon(const QString& repProjet, const QString& fichier);

// A sound's companion file: its path less the last three characters, followed by `extension`
// ("Rtr", "Lct", "Bmp"). Empty when the name part is shorter than three characters: cutting would reach
// into the folder's name.
QString NomCompagnon(const QString& cheminSon, QStringView extension);

}  // namespace pavelin
