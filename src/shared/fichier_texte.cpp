#include "shared/fichier_texte.h"

#include "shared/fichiers.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace pavelin {

namespace {

QString AffichageLigne(const QString& ligne)
{
    return QStringLiteral("« ") + ligne + QStringLiteral(" »");
}

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F. Decoding a file as Latin-1 (Qt's vectorised
// conversion) and then mending those characters from this table is several times quicker than a codec: a
// corpus reads thousands of transcriptions at each opening. Held here, not asked of Qt, whose codec
// exists only where Qt was built with ICU. The five unassigned bytes keep their C1 characters, so that any
// file read and written back is byte-identical.
constexpr char16_t DebutDifferences = 0x80;
constexpr char16_t FinDifferences = 0xA0;
constexpr std::array<char16_t, FinDifferences - DebutDifferences> Differences{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// The byte of a character; nothing for a character Windows-1252 has not.
std::optional<char> OctetWindows1252(char16_t c)
{
    if (c < DebutDifferences || (c >= FinDifferences && c <= 0xFF))
        return static_cast<char>(c);
    const auto trouve = std::find(Differences.begin(), Differences.end(), c);
    if (trouve == Differences.end())
        return std::nullopt;
    return static_cast<char>(DebutDifferences + (trouve - Differences.begin()));
}

// Decodes Windows-1252 bytes at `sortie`, which has room for one character per byte; returns the end.
QChar* DecoderVers(QChar* sortie, QByteArrayView octets)
{
    QStringDecoder latin1(QStringDecoder::Latin1);
    QChar* const fin = latin1.appendToBuffer(sortie, octets);
    // Only bytes 0x80 to 0x9F need mending: blocks of eight bytes holding none are passed over at once.
    const qsizetype n = octets.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i + 8 <= n) {
            quint64 bloc = 0;
            std::memcpy(&bloc, octets.data() + i, 8);
            // Each byte's top three bits, compared with 100: a byte of the block is 0 where they match.
            const quint64 ecart = (bloc & 0xE0E0E0E0E0E0E0E0ull) ^ 0x8080808080808080ull;
            const bool octetNul = ((ecart - 0x0101010101010101ull) & ~ecart & 0x8080808080808080ull) != 0;
            if (!octetNul) {
                i += 7;
                continue;
            }
        }
        const auto octet = static_cast<unsigned char>(octets[i]);
        if (octet >= DebutDifferences && octet < FinDifferences)
            sortie[i] = QChar(Differences[octet - DebutDifferences]);
    }
    return fin;
}

}  // namespace

QString DecoderWindows1252(QByteArrayView octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    DecoderVers(texte.data(), octets);
    return texte;
}

std::optional<QByteArray> EncoderWindows1252(QStringView texte)
{
    QByteArray octets(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const std::optional<char> octet = OctetWindows1252(texte[i].unicode());
        if (!octet)
            return std::nullopt;
        octets[i] = *octet;
    }
    return octets;
}

qsizetype FinDeLigne(QStringView texte, qsizetype pos)
{
    const char16_t* const c = texte.utf16();
    const qsizetype n = texte.size();
    // The common case first, one comparison: nearly every character lies above CR.
    while (pos < n && (c[pos] > u'\r' || (c[pos] != u'\r' && c[pos] != u'\n')))
        ++pos;
    return pos;
}

qsizetype LigneSuivante(QStringView texte, qsizetype fin)
{
    if (fin >= texte.size())
        return texte.size();
    return fin + (texte[fin] == u'\r' && fin + 1 < texte.size() && texte[fin + 1] == u'\n' ? 2 : 1);
}

qsizetype DebutDeLigne(QStringView texte, qsizetype pos, qsizetype borne)
{
    while (pos > borne && texte[pos - 1] != u'\r' && texte[pos - 1] != u'\n')
        --pos;
    return pos;
}

QList<QStringView> DecouperLignes(QStringView texte)
{
    QList<QStringView> lignes;
    lignes.reserve(texte.size() / 32 + 1);  // lines of text are rarely shorter; saves growing the list
    for (qsizetype debut = 0; debut < texte.size();) {
        const qsizetype fin = FinDeLigne(texte, debut);
        lignes.append(texte.sliced(debut, fin - debut));
        debut = LigneSuivante(texte, fin);
    }
    return lignes;
}

std::optional<QString> LireFichierTexte(const QString& chemin, const Tampon& tampon)
{
    FichierOrdinaire fichier(chemin);
    if (!fichier.Ouvert() || fichier.Taille() > TailleMaxFichierTexte)
        return std::nullopt;
    // Decoded piece by piece from a small buffer: the file's bytes are never held whole beside their text,
    // which keeps the reading of many files from growing and shrinking the heap at each one. Reading the
    // size the file has, and no more, spares a last read that would only find its end.
    QString texte = tampon ? tampon(fichier.Taille()) : QString();
    // One character per byte, new storage made at that size and no larger.
    texte.reserve(fichier.Taille());
    texte.resize(fichier.Taille());
    QChar* fin = texte.data();
    std::array<char, 65536> morceau;
    for (qint64 reste = texte.size(); reste > 0;) {
        const qint64 demandes = std::min<qint64>(reste, morceau.size());
        const qint64 lus = fichier.Lire(morceau.data(), demandes);
        if (lus < 0)
            return std::nullopt;
        fin = DecoderVers(fin, QByteArrayView(morceau.data(), lus));
        if (lus < demandes)
            break;  // the file shrank while being read
        reste -= lus;
    }
    texte.truncate(fin - texte.data());
    return texte;
}

namespace {

// Appends the line's bytes to `contenu`, or tells why it cannot be written as it is.
ResultatEcriture::Echec EncoderLigne(const QString& ligne, QByteArray& contenu)
{
    if (ligne.contains(u'\r') || ligne.contains(u'\n'))
        return ResultatEcriture::SautDeLigne;
    const std::optional<QByteArray> octets = EncoderWindows1252(ligne);
    if (!octets)
        return ResultatEcriture::CaractereNonCodable;
    contenu += *octets;
    return ResultatEcriture::Aucun;
}

bool Remplacer(FichierRemplacant& fichier, QByteArrayView contenu)
{
    return fichier.Ecrire(contenu.data(), contenu.size()) && fichier.Valider();
}

}  // namespace

bool LigneEnregistrable(const QString& ligne)
{
    QByteArray octets;
    return EncoderLigne(ligne, octets) == ResultatEcriture::Aucun;
}

ResultatEcriture EcrireFichierTexte(const QString& chemin, const QStringList& lignes)
{
    QByteArray contenu;
    for (const QString& ligne : lignes) {
        switch (EncoderLigne(ligne, contenu)) {
        case ResultatEcriture::SautDeLigne:
            return {ResultatEcriture::SautDeLigne,
                    QStringLiteral("Le fichier %1 n'a pas été modifié : le texte suivant contient un saut de ligne :\r%2")
                        .arg(chemin, AffichageLigne(ligne))};
        case ResultatEcriture::CaractereNonCodable:
            return {ResultatEcriture::CaractereNonCodable,
                    QStringLiteral("Le fichier %1 n'a pas été modifié : le texte suivant contient des caractères "
                                   "que ce fichier ne peut pas contenir :\r%2")
                        .arg(chemin, AffichageLigne(ligne))};
        default:
            break;
        }
        contenu += "\r\n";
    }
    FichierRemplacant fichier(chemin);
    if (fichier.Echec() == EchecRemplacement::Protege)
        return {ResultatEcriture::Protege,
                QStringLiteral("Le fichier %1 est protégé en écriture ; il n'a pas été modifié.").arg(chemin)};
    if (Remplacer(fichier, contenu))
        return {};
    if (fichier.Echec() == EchecRemplacement::SynchroDossier)
        return {ResultatEcriture::Ecriture,
                QStringLiteral("Le fichier %1 est enregistré, mais son dossier n'a pas pu être synchronisé : il "
                               "n'est peut-être pas encore sur le disque.").arg(chemin)};
    return {ResultatEcriture::Ecriture,
            QStringLiteral("Le fichier %1 n'a pas pu être enregistré ; il n'a pas été modifié.").arg(chemin)};
}

bool RemplacerFichier(const QString& chemin, QByteArrayView contenu)
{
    FichierRemplacant fichier(chemin);
    return Remplacer(fichier, contenu);
}

}  // namespace pavelin
