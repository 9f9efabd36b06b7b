/*
 * Splits and builds paths where either '/' or '\' separates folders, and turns corpus paths into
 * '/' form.
 */
#include "shared/chemins.h"

#include <algorithm>

namespace pavelin {

namespace {

qsizetype DernierSeparateur(const QString& chemin)
{
    // The later of the two separators, or -1 when neither occurs, so the callers' +1 gives 0: the
    // whole path as name, an empty folder.
    return std::max(chemin.lastIndexOf(u'/'), chemin.lastIndexOf(u'\\'));
}

}  // namespace

QString NomDeFichier(const QString& chemin) { return chemin.mid(DernierSeparateur(chemin) + 1); }

QString DossierDuChemin(const QString& chemin) { return chemin.left(DernierSeparateur(chemin) + 1); }

QString CheminLocal(const QString& chemin)
{
    QString local = chemin;
    return local.replace(u'\\', u'/');
}

QString CheminDuSon(const QString& repProjet, const QString& fichier) { return CheminLocal(repProjet + fichier); }

QString NomCompagnon(const QString& cheminSon, QStringView extension)
{
    if (NomDeFichier(cheminSon).size() < 3)
        return QString();
    // "a/b.wav" with "Lct" gives "a/b.Lct".
    return cheminSon.chopped(3).append(extension);
}

}  // namespace pavelin
