#include "wav/acces_wav.h"

#include "platform/dialogues.h"
#include "shared/chemins.h"
#include "shared/fichiers.h"

#include <QtEndian>
#include <cstring>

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

FichierWav::FichierWav(const QString& NomFich)
    : m_chemin(NomWav(NomFich) ? TrouverFichier(CheminLocal(NomFich)) : QString()),
      m_ordinaire(m_chemin)
{
    if (m_ordinaire.Ouvert())
        m_fichier.open(m_ordinaire.Descripteur(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
}

EnteteWav Lire_EnteteWav(Contexte& ctx, const QString& NomFich)
{
    FichierWav fichier(NomFich);
    return Lire_EnteteWav_Verifie(ctx, fichier).value_or(EnteteWav{});
}

std::optional<EnteteWav> Lire_EnteteWav_Verifie(Contexte& ctx, FichierWav& fichier)
{
    char octets[EnteteWav::Taille];
    // A file shorter than the header is refused like an unreadable one.
    if (fichier.Ouvert() && fichier.Fichier().seek(0) &&
        fichier.Fichier().read(octets, EnteteWav::Taille) == EnteteWav::Taille)
        return EnteteDepuisOctets(octets);
    ctx.dialogues.MsgBox(MessageIllisible, Dialogues::Critique, TitreProgramme);
    return std::nullopt;
}

}  // namespace pavelin
