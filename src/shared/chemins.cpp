#include "shared/chemins.h"

#include <algorithm>

namespace pavelin {

QString NomDeFichier(const QString& chemin)
{
    const qsizetype separateur = std::max(chemin.lastIndexOf(u'/'), chemin.lastIndexOf(u'\\'));
    return chemin.mid(separateur + 1);
}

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
    return cheminSon.chopped(3).append(extension);
}

}  // namespace pavelin
