/*
 * Draws the whole sound's waveform on the overview box of the listening window and keeps it as a
 * cached picture beside the sound. Both functions find the sound through the player's URL.
 * Tracer_Onde clears the box and draws from PointsOnde, then calls GarderImageCache even for a
 * sound that is not WAV.
 */
#include "transcriptions/trace_onde.h"

#include "host/garde.h"
#include "host/images.h"
#include "host/modele_hote.h"
#include "shared/chemins.h"
#include "shared/fichiers.h"
#include "transcriptions/echantillons_onde.h"
#include "wav/acces_wav.h"

namespace pavelin {

namespace {
ControleHote Picture1(Contexte& ctx)
{
    return ctx.hote.Fenetre(QStringLiteral("FrmEcoute")).Controle(QStringLiteral("Picture1"));
}

QString SonDuLecteur(Contexte& ctx)
{
    return ctx.hote.Fenetre(QStringLiteral("FrmEcoute")).Controle(QStringLiteral("Media")).Url();
}
}  // namespace

QString NomImageCache(const QString& son) { return NomCompagnon(son, u"Bmp"); }

void Tracer_Onde(Contexte& ctx)
{
    if (NomWav(SonDuLecteur(ctx))) {
        ControleHote image = Picture1(ctx);
        image.Cls();
        const Tableau<std::int16_t>& points = ctx.son.PointsOnde;
        const std::int64_t L = ctx.son.LargeurOnde;
        // Segment i joins points i and i+1, so the last index read is dernier + 1. For example,
        // with two channels and L = 500, i runs from 0 to 998 and reads up to point 999.
        const std::int64_t dernier = CanauxDessines(ctx.Entete) * L - 2;
        for (std::int64_t i = 0; i <= dernier; ++i)
            image.Line(static_cast<double>(i % L), points[i], static_cast<double>(i % L + 1), points[i + 1], 0);
    }
    GarderImageCache(ctx);
}

void GarderImageCache(Contexte& ctx)
{
    const QString nom = CheminLocal(NomImageCache(SonDuLecteur(ctx)));
    // A picture already saved for this sound is left as it is.
    if (!TrouverFichier(nom).isEmpty())
        return;
    ControleHote image = Picture1(ctx);
    image.Picture(image.Image());
    IgnorerEchec([&] { SavePicture(image.Image(), nom); });
}

}  // namespace pavelin
