#include "wav/acces_wav.h"

#include "platform/dialogues.h"
#include "shared/chemins.h"
#include "shared/fichiers.h"
#include "wav/chunks_wav.h"
#include "wav/donnees_wav.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <utility>

namespace pavelin {

namespace {

const QString MessageIllisible =
    QStringLiteral("Le fichier spécifié ne peut être ouvert (Format non traité ou fichier inexistant).");

std::array<char, 4> Texte4(const char* p)
{
    std::array<char, 4> texte{};
    std::memcpy(texte.data(), p, 4);
    return texte;
}

void Ecrire4(char* p, const std::array<char, 4>& texte) { std::memcpy(p, texte.data(), 4); }

constexpr qint64 TailleFmtMinimale = 16;
// The extensible form (tag 0xFFFE, a format chunk of 40 bytes) names its format by a sub-format GUID at
// offset 24 of the chunk: the format tag in its first two bytes, then these 14 bytes.
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr qint64 TailleFmtExtensible = 40;
constexpr qint64 PositionSousFormat = 24;
constexpr char FinGuidSousFormat[14] = {'\x00', '\x00', '\x00', '\x00', '\x10', '\x00', '\x80',
                                        '\x00', '\x00', '\xaa', '\x00', '\x38', '\x9b', '\x71'};

// The format tag an extensible format chunk names; its own tag when the sub-format is none of the standard ones.
std::int16_t FormatDuSousFormat(QIODevice& fichier, const ChunkWav& fmt, std::int16_t format)
{
    char sousFormat[16];
    if (static_cast<std::uint16_t>(format) != FormatExtensible || fmt.taille < TailleFmtExtensible ||
        !LireA(fichier, fmt.Corps() + PositionSousFormat, sousFormat, 16) ||
        std::memcmp(sousFormat + 2, FinGuidSousFormat, sizeof FinGuidSousFormat) != 0)
        return format;
    return qFromLittleEndian<qint16>(sousFormat);
}

// The numeric fields of the record, at their offsets and widths.
constexpr std::pair<int, int> ChampsNumeriques[] = {{4, 4}, {16, 4}, {20, 2}, {22, 2}, {24, 4}, {28, 4}, {32, 2}, {34, 2}};

// The record of a WAV file from where its chunks are: the 44 bytes that a canonical file of the same format
// and data would start with (the file's first 12 bytes, its format chunk's header and first 16 bytes, the
// data chunk's tag and size, a size past 32 bits held at their largest), read as such; a RIFX file's fields
// turned little-endian first. No record without a format chunk of 16 bytes at least. Without a data chunk,
// Data and TailleData stay zero. `donnees` gets what the data locator finds.
std::optional<EnteteWav> EnteteDesChunks(QIODevice& fichier, const ChunksWav& chunks, const char* debut,
                                         DonneesWav& donnees)
{
    char octets[EnteteWav::Taille] = {};
    std::memcpy(octets, debut, 12);
    if (!chunks.fmt || chunks.fmt->taille < TailleFmtMinimale ||
        !LireA(fichier, chunks.fmt->position, octets + 12, 8 + TailleFmtMinimale))
        return std::nullopt;
    if (chunks.grosBoutiste)
        for (const auto& [position, largeur] : ChampsNumeriques)
            std::reverse(octets + position, octets + position + largeur);
    if (Localiser_Donnees(fichier, chunks, donnees)) {
        std::memcpy(octets + 36, "data", 4);
        qToLittleEndian(static_cast<quint32>(std::min<std::uint64_t>(donnees.TailleDonnees, 0xFFFFFFFF)), octets + 40);
    }
    EnteteWav entete = EnteteDepuisOctets(octets);
    if (!chunks.grosBoutiste)  // the sub-format's GUID is known in little-endian order only
        entete.FormatAudio = FormatDuSousFormat(fichier, *chunks.fmt, entete.FormatAudio);
    return entete;
}

// The record, and the data's size in `tailleDonnees`. A file shorter than the header is refused like an
// unreadable one, and so is a WAV file without a format chunk to read. A file that is no WAV file at all
// yields its first bytes as they stand (its data size from them too).
std::optional<EnteteWav> LireEntete(FichierWav& fichier, std::uint64_t& tailleDonnees)
{
    char octets[EnteteWav::Taille];
    if (!fichier.Ouvert() || !LireA(fichier.Fichier(), 0, octets, EnteteWav::Taille))
        return std::nullopt;
    const ChunksWav chunks = ParcourirChunks(fichier.Fichier());
    if (!chunks.wave) {
        const EnteteWav entete = EnteteDepuisOctets(octets);
        tailleDonnees = static_cast<std::uint32_t>(entete.TailleData);
        return entete;
    }
    DonneesWav donnees;
    const std::optional<EnteteWav> entete = EnteteDesChunks(fichier.Fichier(), chunks, octets, donnees);
    tailleDonnees = entete ? donnees.TailleDonnees : 0;
    return entete;
}

}  // namespace

EnteteWav EnteteDepuisOctets(const char* p)
{
    EnteteWav e;
    e.Riff = Texte4(p + 0);
    e.TailleRiff = qFromLittleEndian<qint32>(p + 4);
    e.Wave = Texte4(p + 8);
    e.Fmt = Texte4(p + 12);
    e.TailleFmt = qFromLittleEndian<qint32>(p + 16);
    e.FormatAudio = qFromLittleEndian<qint16>(p + 20);
    e.NbCanaux = qFromLittleEndian<qint16>(p + 22);
    e.Frequence = qFromLittleEndian<qint32>(p + 24);
    e.OctetsParSec = qFromLittleEndian<qint32>(p + 28);
    e.AlignBloc = qFromLittleEndian<qint16>(p + 32);
    e.BitsParEch = qFromLittleEndian<qint16>(p + 34);
    e.Data = Texte4(p + 36);
    e.TailleData = qFromLittleEndian<qint32>(p + 40);
    return e;
}

QByteArray OctetsEntete(const EnteteWav& e)
{
    QByteArray octets(EnteteWav::Taille, '\0');
    char* p = octets.data();
    Ecrire4(p + 0, e.Riff);
    qToLittleEndian<qint32>(e.TailleRiff, p + 4);
    Ecrire4(p + 8, e.Wave);
    Ecrire4(p + 12, e.Fmt);
    qToLittleEndian<qint32>(e.TailleFmt, p + 16);
    qToLittleEndian<qint16>(e.FormatAudio, p + 20);
    qToLittleEndian<qint16>(e.NbCanaux, p + 22);
    qToLittleEndian<qint32>(e.Frequence, p + 24);
    qToLittleEndian<qint32>(e.OctetsParSec, p + 28);
    qToLittleEndian<qint16>(e.AlignBloc, p + 32);
    qToLittleEndian<qint16>(e.BitsParEch, p + 34);
    Ecrire4(p + 36, e.Data);
    qToLittleEndian<qint32>(e.TailleData, p + 40);
    return octets;
}

bool NomWav(const QString& NomFich) { return NomFich.right(3).toUpper() == QStringLiteral("WAV"); }

FichierWav::FichierWav(const QString& NomFich, OrigineChemin origine)
    : m_chemin(!NomWav(NomFich)                    ? QString()
               : origine == OrigineChemin::Systeme ? TrouverFichierChoisi(NomFich)
                                                   : TrouverFichier(CheminLocal(NomFich))),
      m_ordinaire(m_chemin)
{
    if (m_ordinaire.Ouvert())
        m_fichier.open(m_ordinaire.Descripteur(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
}

EnteteWav Lire_EnteteWav(Contexte& ctx, const QString& NomFich, std::uint64_t* tailleDonnees, OrigineChemin origine)
{
    FichierWav fichier(NomFich, origine);
    return Lire_EnteteWav_Verifie(ctx, fichier, tailleDonnees).value_or(EnteteWav{});
}

std::optional<EnteteWav> Lire_EnteteWav_Verifie(Contexte& ctx, FichierWav& fichier, std::uint64_t* tailleDonnees)
{
    std::uint64_t taille = 0;
    const std::optional<EnteteWav> entete = LireEntete(fichier, taille);
    if (tailleDonnees)
        *tailleDonnees = taille;
    if (!entete)
        ctx.dialogues.MsgBox(MessageIllisible, Dialogues::Critique, TitreProgramme);
    return entete;
}

}  // namespace pavelin
