#include "shared/fichier_texte.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace pavelin {

namespace {

constexpr char NomCodage[] = "windows-1252";

QString AffichageLigne(const QString& ligne)
{
    return QStringLiteral("« ") + ligne + QStringLiteral(" »");
}

}  // namespace

QString DecoderWindows1252(QByteArrayView octets)
{
    QStringDecoder decodeur(NomCodage);
    Q_ASSERT(decodeur.isValid());
    return decodeur.decode(octets);
}

QList<QStringView> DecouperLignes(QStringView texte)
{
    QList<QStringView> lignes;
    qsizetype debut = 0;
    const qsizetype taille = texte.size();
    for (qsizetype i = 0; i < taille; ++i) {
        const QChar c = texte[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lignes.append(texte.sliced(debut, i - debut));
        if (c == u'\r' && i + 1 < taille && texte[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    if (debut < taille)
        lignes.append(texte.sliced(debut));
    return lignes;
}

std::optional<TexteLu> LireFichierTexte(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return std::nullopt;
    return TexteLu(DecoderWindows1252(octets));
}

ResultatEcriture EcrireFichierTexte(const QString& chemin, const QStringList& lignes)
{
    QStringEncoder codeur(NomCodage);
    Q_ASSERT(codeur.isValid());
    QByteArray contenu;
    for (const QString& ligne : lignes) {
        if (ligne.contains(u'\r') || ligne.contains(u'\n'))
            return {ResultatEcriture::SautDeLigne,
                    QStringLiteral("Le fichier %1 n'a pas été modifié : le texte suivant contient un saut de ligne :\r%2")
                        .arg(chemin, AffichageLigne(ligne))};
        const QByteArray octets = codeur.encode(ligne);
        // Decoding back catches both the refused characters and any approximate mapping of the codec.
        if (codeur.hasError() || DecoderWindows1252(octets) != ligne)
            return {ResultatEcriture::CaractereNonCodable,
                    QStringLiteral("Le fichier %1 n'a pas été modifié : le texte suivant contient des caractères "
                                   "que ce fichier ne peut pas contenir :\r%2")
                        .arg(chemin, AffichageLigne(ligne))};
        contenu += octets;
        contenu += "\r\n";
    }
    if (!RemplacerFichier(chemin, contenu))
        return {ResultatEcriture::Ecriture,
                QStringLiteral("Le fichier %1 n'a pas pu être enregistré ; il n'a pas été modifié.").arg(chemin)};
    return {};
}

bool RemplacerFichier(const QString& chemin, QByteArrayView contenu)
{
    QSaveFile fichier(chemin);
    // Unbuffered: a short write (a full disk) sets no error, and the flush of a buffered commit() would
    // let it pass unnoticed. Not committed, the temporary file goes with `fichier`.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (fichier.write(contenu.data(), contenu.size()) != contenu.size())
        return false;
    return fichier.commit();
}

}  // namespace pavelin
