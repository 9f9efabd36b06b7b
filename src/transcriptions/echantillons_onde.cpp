#include "transcriptions/echantillons_onde.h"

#include "shared/chemins.h"
#include "shared/fichiers.h"
#include "shared/nombres.h"
#include "wav/acces_wav.h"
#include "wav/donnees_wav.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <unistd.h>

namespace pavelin {

namespace {

constexpr std::int32_t ColonnesParProgression = 360;

// A scale the samples can be divided by: the 16-bit samples divide by it rounded to an integer.
bool EchelleUtilisable(double echelle, bool seizeBits)
{
    return std::isfinite(echelle) && echelle > 0 && (!seizeBits || ArrondiPair(echelle) != 0);
}

// A y coordinate as the 16-bit points hold it; one beyond their range lies far outside any picture anyway.
std::int16_t EnPoint(double y)
{
    return static_cast<std::int16_t>(std::clamp<double>(y, std::numeric_limits<std::int16_t>::min(),
                                                        std::numeric_limits<std::int16_t>::max()));
}

// Reads `taille` bytes at `position` of the file, in one system call where the file allows: a seek and a
// read would double the calls, which are what a pass over a long sound costs. What lies outside the file, or
// from `fin` on, reads as 0. False on a read failure.
bool LireA(int descripteur, qint64 position, char* octets, int taille, qint64 fin)
{
    std::fill(octets, octets + taille, 0);
    if (position < 0)
        return true;
    const qint64 aLire = std::clamp<qint64>(fin - position, 0, taille);
    qint64 lus = 0;
    while (lus < aLire) {
        const ssize_t n = ::pread(descripteur, octets + lus, static_cast<std::size_t>(aLire - lus), position + lus);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        lus += n;
    }
    return true;
}

// The passes read columns 0 to L − 2 only. The last column of each channel repeats the one before it, and in
// a one-channel drawing so does the point after it, which the zoom joins to its last column.
void CompleterFin(Tableau<std::int16_t>& points, std::int32_t L, int canaux)
{
    if (L < 2)
        return;
    for (int canal = 0; canal < canaux; ++canal) {
        const std::int64_t derniere = std::int64_t{canal} * L + L - 1;
        points.Modifier(derniere) = points[derniere - 1];
    }
    if (canaux == 1)
        points.Modifier(L) = points[L - 1];
}

}  // namespace

void LireEnteteOnde(Contexte& ctx, const QString& son)
{
    ctx.Entete = Lire_EnteteWav(ctx, son);
    if (ctx.Entete.NbCanaux < 1)
        ctx.Entete.NbCanaux = 1;
    if (ctx.Entete.BitsParEch == 0)
        ctx.Entete.BitsParEch = 16;
}

int CanauxDessines(const EnteteWav& entete) { return entete.NbCanaux >= 2 ? 2 : 1; }

void DefinirMilieux(EtatSon& son, int canauxDessines)
{
    if (canauxDessines == 2) {
        son.Milieu[0] = son.HauteurOnde / 4;
        son.Milieu[1] = 3 * son.Milieu[0];
    } else {
        son.Milieu[0] = son.Milieu[1] = son.HauteurOnde / 2;
    }
}

std::int32_t AmplitudeMaximale(int bits)
{
    const double amplitude = std::ldexp(1.0, bits - 1) - 1;
    return amplitude <= std::numeric_limits<std::int32_t>::max() ? EntierArrondi(amplitude) : 0;
}

bool EchantillonnerOnde(Contexte& ctx, const QString& son, const BlocOnde& bloc, Tableau<std::int16_t>& points,
                        Tableau<std::uint8_t>& octets, ControleHote progression)
{
    EtatSon& s = ctx.son;
    const EnteteWav& entete = ctx.Entete;
    const bool seizeBits = entete.BitsParEch == 16;
    s.Echelle = static_cast<double>(s.AmplitudeMax) / s.Milieu[0];
    if (!EchelleUtilisable(s.Echelle, seizeBits))
        return false;

    QFile fichier(TrouverFichier(CheminLocal(son)));
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    // Without a "data" tag the samples are read from where the search ends, up to the file's end; with one,
    // up to the data's end: the chunk after it holds no samples.
    DonneesWav& donnees = ctx.donneesWav;
    const qint64 finDonnees = Localiser_Donnees(fichier, donnees)
                                  ? DebutEchantillons(donnees) + OctetsEchantillons(donnees, fichier.size())
                                  : std::numeric_limits<qint64>::max();
    const std::int32_t L = bloc.colonnes;
    const int canaux = entete.NbCanaux;
    const double taille = donnees.TailleDonnees;
    // The step is a multiple of the channel count; it is not rounded to a whole frame of 16-bit samples.
    const double pasReel = std::trunc(taille / bloc.blocs / canaux / L) * canaux;
    const double decalage = ArrondiPair(bloc.debut * taille);
    // A block that cannot be placed has nothing to draw; a step held in 32 bits keeps every place in range.
    if (!(pasReel < std::numeric_limits<std::int32_t>::max()) || !(std::fabs(decalage) < 0x1p62))
        return false;
    auto pas = static_cast<std::int32_t>(pasReel);
    qint64 depart = DebutEchantillons(donnees) + static_cast<qint64>(decalage);
    if (seizeBits) {
        // 16-bit samples are read at an even step from an even offset of the file.
        if (pas % 2 != 0)
            ++pas;
        if (depart % 2 != 0)
            ++depart;
    }
    s.PasOctets = pas;

    const int dessines = CanauxDessines(entete);
    const int octetsParEchantillon = seizeBits ? 2 : 1;
    char colonne[4];
    for (std::int32_t c = 0; c <= L - 2; ++c) {
        if (!LireA(fichier.handle(), depart + qint64{c} * pas, colonne, octetsParEchantillon * dessines, finDonnees))
            return false;
        if (seizeBits && donnees.GrosBoutiste)
            PetitBoutiste16(colonne, octetsParEchantillon * dessines);
        for (int canal = 0; canal < dessines; ++canal) {
            const char* echantillon = colonne + canal * octetsParEchantillon;
            const std::int64_t i = std::int64_t{canal} * L + c;
            if (seizeBits)
                points.Modifier(i) = qFromLittleEndian<qint16>(echantillon);
            else
                octets.Modifier(i) = static_cast<std::uint8_t>(*echantillon);
        }
        if ((c + 1) % ColonnesParProgression == 0)
            progression.Value(c + 1);
    }
    fichier.close();

    // 16-bit samples: divided by the scale rounded half to even, the quotient truncated. Bytes: divided by
    // the scale, rounded half to even, so that 127 falls on the centre line, 0 below it, 255 above it.
    const std::int32_t e = seizeBits ? EntierArrondi(s.Echelle) : 0;
    const std::int64_t dernier = std::int64_t{dessines} * L - 2;
    for (std::int64_t k = 0; k <= dernier; ++k) {
        const double milieu = s.Milieu[static_cast<std::size_t>(k / L)];
        const double y = seizeBits ? milieu - points[k] / e : milieu + s.Milieu[0] - ArrondiPair(octets[k] / s.Echelle);
        points.Modifier(k) = EnPoint(y);
    }
    CompleterFin(points, L, dessines);
    return true;
}

}  // namespace pavelin
