#include "converter/mod_conversion.h"

#include "platform/dialogues.h"
#include "platform/horloge.h"
#include "shared/fichiers.h"
#include "shared/formater_duree.h"
#include "shared/nombres.h"
#include "wav/acces_wav.h"
#include "wav/donnees_wav.h"

#include <QFile>
#include <QThreadPool>
#include <QtConcurrentRun>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace pavelin {

namespace {

constexpr std::int64_t TramesParMiseAJour = 20000;
constexpr std::int64_t TramesParEstimation = 140000;
constexpr std::int64_t TramesParPas = 10000;  // one step of the progress bar
// Frames read and written at once: a multiple of TramesParMiseAJour, 2 MB of stereo input. Larger blocks
// measured no faster and take more memory (two of each are in use); smaller ones, slower.
constexpr std::int64_t TramesParBloc = 25 * TramesParMiseAJour;

const QString MessageNomRefuse = QStringLiteral("Ne peuvent être convertis que les fichiers *.Wav");
const QString MessageFormatRefuse =
    QStringLiteral("Seuls les fichiers WAV 16 bits mono ou stéréo peuvent être convertis.");
const QString MessageSansDonnees =
    QStringLiteral("Ce fichier WAV n'a pas de bloc « data » : il ne contient aucun échantillon à convertir.");
const QString SourceIllisible = QStringLiteral("le fichier source ne peut pas être lu");
const QString SourceRaccourcie = QStringLiteral("le fichier source a raccourci pendant la conversion");
const QString MessageDossierNonSynchronise =
    QStringLiteral("Le fichier converti est en place, mais son dossier n'a pas pu être synchronisé : il n'est "
                   "peut-être pas encore sur le disque.");

// What kept the output from its place, in the words of the failure box.
QString RaisonEchec(const FichierRemplacant& sortie)
{
    switch (sortie.Echec()) {
    case EchecRemplacement::Protege: return QStringLiteral("le fichier converti existant est protégé en écriture");
    case EchecRemplacement::Dossier: return QStringLiteral("un dossier porte le nom du fichier converti");
    case EchecRemplacement::AutreProprietaire:
        return QStringLiteral("le fichier converti existant appartient à un autre utilisateur ; dans ce dossier "
                              "partagé, lui seul peut le remplacer");
    case EchecRemplacement::Ecriture:
        if (sortie.Erreur() == ENOSPC || sortie.Erreur() == EDQUOT || sortie.Erreur() == EFBIG)
            return QStringLiteral("l'écriture du fichier converti a échoué (disque plein ?)");
        return QStringLiteral("le disque a refusé l'écriture du fichier converti");
    case EchecRemplacement::MiseEnPlace: return QStringLiteral("le fichier converti n'a pas pu être mis en place");
    case EchecRemplacement::DossierSupprime:
        return QStringLiteral("le dossier du fichier converti a été supprimé pendant la conversion");
    default: return QStringLiteral("le fichier converti ne peut pas être créé dans ce dossier");
    }
}

// Bytes per input frame for the formats that convert (16-bit mono: 2, 16-bit stereo: 4), else 0.
int OctetsParTrame(const EnteteWav& entete)
{
    if (entete.BitsParEch != 16)
        return 0;
    return entete.NbCanaux == 1 ? 2 : entete.NbCanaux == 2 ? 4 : 0;
}

// The samples are read in the file's byte order (big-endian in a RIFX file) by the loops themselves, so that
// such a file costs no pass of its own.
template <bool GrosBoutiste>
inline std::uint16_t Echantillon16(const char* octets)
{
    return GrosBoutiste ? qFromBigEndian<quint16>(octets) : qFromLittleEndian<quint16>(octets);
}

// Mono: (s + 32768) / 256, i.e. the high byte with its top bit inverted.
template <bool GrosBoutiste>
inline std::uint8_t OctetMono(const char* trame)
{
    return static_cast<std::uint8_t>(trame[GrosBoutiste ? 0 : 1]) ^ 0x80;
}

// Stereo: the mean of a = L + 32768 and b = R + 32768 rounded half to even, then / 256. Worked in 16 bits
// (a and b are the samples with their top bit flipped) so that the loop vectorizes eight frames at a time.
template <bool GrosBoutiste>
inline std::uint8_t OctetStereo(const char* trame)
{
    const auto a = static_cast<std::uint16_t>(Echantillon16<GrosBoutiste>(trame) ^ 0x8000);
    const auto b = static_cast<std::uint16_t>(Echantillon16<GrosBoutiste>(trame + 2) ^ 0x8000);
    const auto moitie = static_cast<std::uint16_t>((a >> 1) + (b >> 1) + (a & b & 1));  // (a + b) / 2, truncated
    const auto moyenne = static_cast<std::uint16_t>(moitie + ((a ^ b) & moitie & 1));   // a half goes to the even one
    return static_cast<std::uint8_t>(moyenne >> 8);
}

template <bool GrosBoutiste>
void ConvertirTrames(const char* entree, char* sortie, std::int64_t nombre, int k)
{
    if (k == 2) {
        for (std::int64_t i = 0; i < nombre; ++i)
            sortie[i] = static_cast<char>(OctetMono<GrosBoutiste>(entree + 2 * i));
    } else {
        for (std::int64_t i = 0; i < nombre; ++i)
            sortie[i] = static_cast<char>(OctetStereo<GrosBoutiste>(entree + 4 * i));
    }
}

// Frames to convert: the data size over k, rounded half to even, never more frames than the samples the file
// holds (a last, partial frame counts). Sizes and counts are 64-bit (an RF64 input).
std::int64_t NombreDeTrames(std::uint64_t tailleDonnees, int k, qint64 octetsDisponibles)
{
    const auto annonce = static_cast<std::int64_t>(ArrondiPair(static_cast<double>(tailleDonnees) / k));
    const std::int64_t presentes = std::max<qint64>(0, octetsDisponibles + k - 1) / k;
    return std::min(annonce, presentes);
}

// A size in an output header's unsigned 32-bit field. An output past 4 GiB keeps the canonical header with
// its sizes at their largest, 0xFFFFFFFF, which readers of long recordings take for "up to the end of the
// file"; its samples are all written.
std::int32_t Taille32(std::int64_t taille)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::min<std::int64_t>(taille, 0xFFFFFFFF)));
}

}  // namespace

EnteteWav EnteteDeSortie(const EnteteWav& entree, std::int64_t N, int k)
{
    EnteteWav sortie = entree;
    sortie.Riff = {'R', 'I', 'F', 'F'};
    sortie.Wave = {'W', 'A', 'V', 'E'};
    sortie.Fmt = {'f', 'm', 't', ' '};
    sortie.Data = {'d', 'a', 't', 'a'};
    sortie.TailleFmt = 16;
    sortie.FormatAudio = 1;  // PCM, whatever the input's tag (the extensible form's 0xFFFE included)
    // Unsigned on disk: a data size of 2 GiB or more keeps its bytes.
    sortie.TailleRiff = Taille32(N + 36);
    sortie.TailleData = Taille32(N);
    sortie.NbCanaux = 1;
    sortie.BitsParEch = 8;
    sortie.AlignBloc = 1;
    sortie.OctetsParSec = static_cast<std::int32_t>(ArrondiPair(static_cast<double>(entree.OctetsParSec) / k));
    return sortie;
}

namespace {

QString NomDeSortie(const QString& entree)
{
    return entree.left(std::max<qsizetype>(0, entree.size() - 4)) + QStringLiteral("_8b.Wav");
}

// The progress display, updated every 20,000 frames.
class Progression {
public:
    Progression(Contexte& ctx, AffichageConversion& affichage, std::int64_t N, std::int64_t T0)
        : m_ctx(ctx), m_affichage(affichage), m_N(N), m_T0(T0)
    {
        // A bar needs a maximum above its minimum of 0, short files included.
        m_affichage.DefinirProgressionMax(static_cast<int>(std::max<std::int64_t>(1, N / TramesParPas)));
        m_affichage.DefinirProgressionVisible(true);
    }

    void Afficher(std::int64_t i)
    {
        if (i > 0 && i % TramesParEstimation == 0) {
            const auto ecoule = static_cast<double>(m_ctx.horloge.Secondes() - m_T0);
            const double total = ecoule * (static_cast<double>(m_N) / static_cast<double>(i));
            m_affichage.DefinirReste(Formater_Duree(total - ecoule));
        }
        m_affichage.DefinirProgressionValeur(static_cast<int>(i / TramesParPas));
        const QString part = FormaterUneDecimale(static_cast<double>(i) / static_cast<double>(m_N) * 100.0) + u'%';
        const QString titre = QStringLiteral("Conversion... ") + part;
        if (m_affichage.Titre() != titre)
            m_affichage.DefinirTitre(titre);
        m_affichage.DefinirPart(part);
        m_affichage.Repeindre();
    }

private:
    Contexte& m_ctx;
    AffichageConversion& m_affichage;
    std::int64_t m_N;
    std::int64_t m_T0;
};

using Echec = std::optional<QString>;  // why a step failed; empty when it succeeded

// The input's samples: how many bytes of them the file holds from the first, and in which byte order.
struct DonneesLues {
    qint64 octets = 0;
    bool grosBoutiste = false;
};

// Reads `attendus` bytes of frames into `tampon`, of which the samples hold `presents`: the bytes of a last,
// partial frame past them read as zero.
Echec LireBloc(QFile& entree, QByteArray& tampon, qint64 attendus, qint64 presents)
{
    const qint64 recus = entree.read(tampon.data(), presents);
    if (recus < 0)
        return SourceIllisible;
    if (recus < presents)
        return SourceRaccourcie;
    std::fill(tampon.data() + presents, tampon.data() + attendus, '\0');
    return std::nullopt;
}

Echec EcrireBloc(FichierRemplacant& sortie, const QByteArray& octets, qint64 nombre)
{
    if (!sortie.Ecrire(octets.constData(), nombre))
        return RaisonEchec(sortie);
    // Starts writing the block to the disk now, so that the sync before the rename finds little left to do.
    const int descripteur = sortie.Descripteur();
    sync_file_range(descripteur, ::lseek(descripteur, 0, SEEK_CUR) - nombre, nombre, SYNC_FILE_RANGE_WRITE);
    return std::nullopt;
}

// Converts N frames from the input's current position to the output, block by block, from the `octets` bytes
// of samples there. While a block converts here (with the progress display, which belongs to this thread), the
// next one is read and the previous one written, each in a thread of its own: the three take as long as the
// slowest instead of adding up.
Echec CopierTrames(QFile& entree, FichierRemplacant& sortie, int k, std::int64_t N, const DonneesLues& donnees,
                   Progression& progression)
{
    std::array<QByteArray, 2> lus{QByteArray(TramesParBloc * k, Qt::Uninitialized),
                                  QByteArray(TramesParBloc * k, Qt::Uninitialized)};
    std::array<QByteArray, 2> ecrits{QByteArray(TramesParBloc, Qt::Uninitialized),
                                     QByteArray(TramesParBloc, Qt::Uninitialized)};
    // Destroyed first, it waits for a read or a write still running when a failure ends the loop.
    QThreadPool fils;
    fils.setMaxThreadCount(2);

    const std::int64_t nbBlocs = (N + TramesParBloc - 1) / TramesParBloc;
    const auto trames = [&](std::int64_t b) { return std::min(TramesParBloc, N - b * TramesParBloc); };
    const auto lire = [&](std::int64_t b) {
        const qint64 presents = std::clamp<qint64>(donnees.octets - b * TramesParBloc * k, 0, trames(b) * k);
        return QtConcurrent::run(&fils, LireBloc, std::ref(entree), std::ref(lus[b % 2]), trames(b) * k, presents);
    };
    const auto convertir = donnees.grosBoutiste ? ConvertirTrames<true> : ConvertirTrames<false>;
    QFuture<Echec> lecture = lire(0);
    QFuture<Echec> ecriture = QtFuture::makeReadyFuture(Echec());
    for (std::int64_t b = 0; b < nbBlocs; ++b) {
        if (Echec echec = lecture.result())
            return echec;
        if (b + 1 < nbBlocs)
            lecture = lire(b + 1);

        const std::int64_t premiere = b * TramesParBloc;
        const std::int64_t nombre = trames(b);
        for (std::int64_t debut = 0; debut < nombre; debut += TramesParMiseAJour) {
            progression.Afficher(premiere + debut);
            const std::int64_t lot = std::min(TramesParMiseAJour, nombre - debut);
            convertir(lus[b % 2].constData() + debut * k, ecrits[b % 2].data() + debut, lot, k);
        }

        if (Echec echec = ecriture.result())
            return echec;
        ecriture = QtConcurrent::run(&fils, EcrireBloc, std::ref(sortie), std::cref(ecrits[b % 2]), nombre);
    }
    return ecriture.result();
}

void SignalerEchec(Contexte& ctx, AffichageConversion& affichage, const QString& raison)
{
    affichage.DefinirProgressionVisible(false);
    ctx.dialogues.MsgBox(QStringLiteral("La conversion a échoué : ") + raison +
                             QStringLiteral(".\rAucun fichier existant n'a été modifié."),
                         Dialogues::Critique, TitreConversion);
}

}  // namespace

void Convertir_Wav8b(Contexte& ctx, const QString& NomFich, AffichageConversion& affichage)
{
    if (!NomWav(NomFich)) {
        ctx.dialogues.MsgBox(MessageNomRefuse, Dialogues::OKAnnuler, TitreConversion);
        return;
    }
    FichierWav entree(NomFich, OrigineChemin::Systeme);
    const std::optional<EnteteWav> entete = Lire_EnteteWav_Verifie(ctx, entree);
    ctx.Entete = entete.value_or(EnteteWav{});
    if (!entete)
        return;  // the reader has told the user
    const int k = OctetsParTrame(ctx.Entete);
    if (k == 0) {
        ctx.dialogues.MsgBox(MessageFormatRefuse, Dialogues::Exclamation, TitreConversion);
        return;
    }
    QFile& source = entree.Fichier();
    if (!Localiser_Donnees(source, ctx.donneesWav)) {
        ctx.dialogues.MsgBox(MessageSansDonnees, Dialogues::Exclamation, TitreConversion);
        return;
    }
    // The data chunk's own size: the record's 32-bit TailleData cannot hold an RF64 file's. What follows the
    // data chunk (another chunk) is no sample.
    const qint64 debut = DebutEchantillons(ctx.donneesWav);
    const DonneesLues donnees{OctetsEchantillons(ctx.donneesWav, source.size()), ctx.donneesWav.GrosBoutiste};
    const std::int64_t N = NombreDeTrames(ctx.donneesWav.TailleDonnees, k, donnees.octets);
    ctx.Entete = EnteteDeSortie(ctx.Entete, N, k);

    // Written beside the target and renamed over it once complete: a failure leaves an earlier output intact,
    // and a link at the name is replaced, never written through.
    const QString NomSortie = NomDeSortie(entree.Chemin());
    FichierRemplacant sortie(NomSortie);
    if (!sortie.Ouvert()) {
        SignalerEchec(ctx, affichage, RaisonEchec(sortie));
        return;
    }
    if (!source.seek(debut)) {
        SignalerEchec(ctx, affichage, SourceIllisible);
        return;
    }
    const QByteArray octetsEntete = OctetsEntete(ctx.Entete);
    if (!sortie.Ecrire(octetsEntete.constData(), octetsEntete.size())) {
        SignalerEchec(ctx, affichage, RaisonEchec(sortie));
        return;
    }

    const std::int64_t T0 = ctx.horloge.Secondes();
    Progression progression(ctx, affichage, N, T0);
    if (const Echec echec = CopierTrames(source, sortie, k, N, donnees, progression)) {
        SignalerEchec(ctx, affichage, *echec);
        return;
    }
    source.close();
    if (!sortie.Valider()) {
        if (sortie.Echec() == EchecRemplacement::SynchroDossier) {
            affichage.DefinirProgressionVisible(false);
            ctx.dialogues.MsgBox(MessageDossierNonSynchronise, Dialogues::Exclamation, TitreConversion);
        } else {
            SignalerEchec(ctx, affichage, RaisonEchec(sortie));
        }
        return;
    }

    const std::int64_t T1 = ctx.horloge.Secondes();
    affichage.DefinirProgressionVisible(false);
    ctx.dialogues.MsgBox(QStringLiteral("La converstion est maintenant terminée.\rDurée: ") +
                             Formater_Duree(static_cast<double>(T1 - T0)),
                         Dialogues::OKAnnuler + Dialogues::Information, TitreProgramme);

    if (affichage.AjoutAuCorpusCoche()) {
        if (ctx.importerFichierSon)
            ctx.importerFichierSon(QString(NomSortie));
        affichage.Fermer();
    }
}

}  // namespace pavelin
