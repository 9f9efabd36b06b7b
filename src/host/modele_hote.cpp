/*
 * Builds host windows on demand from a fixed table of design functions, and measures label text
 * through a replaceable measurer with a cache per font. Fenetre looks a window up without regard
 * to case, or else creates it from the table under the table's exact spelling. Mesures finds a
 * font's entry by linear search or appends one. MesurerTexte keeps the widths of each text in that
 * entry, and DefinirMesureur drops every entry so that old measures never mix with a new measurer.
 */
#include "host/modele_hote.h"

#include "host/conception/conceptions.h"
#include "host/host_error.h"
#include "host/zone_dessin.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace pavelin {

namespace {

struct FenetreConnue {
    const char* nom;
    void (*concevoir)(FenetreHote&);
};

constexpr FenetreConnue FenetresConnues[] = {
    {"FrmPrincipal", ConcevoirFrmPrincipal}, {"FrmEcoute", ConcevoirFrmEcoute},
    {"FrmCadreThms", ConcevoirFrmCadreThms}, {"FrmListeThm", ConcevoirFrmListeThm},
    {"FrmData", ConcevoirFrmData},           {"FrmTAP", ConcevoirFrmTAP},
};

}  // namespace

QFont PoliceHote(const QString& nom, double taillePoints, bool gras)
{
    QFont police(nom);
    // Points become pixels at 96 dpi, so 9 pt gives 9*96/72 = 12 px; any size that rounds below 1
    // is held at 1 pixel.
    police.setPixelSize(std::max(1, static_cast<int>(std::lround(taillePoints * 96.0 / 72.0))));
    police.setBold(gras);
    police.setStyleStrategy(QFont::NoAntialias);
    return police;
}

double MesureQt(const QString& texte, const QFont& police)
{
    // A box wider than any text: the layout breaks no line. A label breaks its line when the text is wider
    // than its box by any fraction of a pixel, hence the rounding up.
    constexpr qreal SansLimite = 1e6;
    const QRectF place =
        QFontMetricsF(police).boundingRect(QRectF(0, 0, SansLimite, SansLimite), DispositionLabel, texte);
    // The width is rounded up to whole pixels before conversion: 40.2 px counts as 41 px times
    // TwipsParPixel.
    return std::ceil(place.width()) * ZoneDessin::TwipsParPixel;
}

ModeleHote::ModeleHote(Dialogues& dialogues, Lecteur& lecteur)
    : m_dialogues(dialogues), m_lecteur(lecteur), m_mesureur(MesureQt)
{
}

ModeleHote::~ModeleHote() = default;

void ModeleHote::DefinirMesureur(Mesureur mesureur)
{
    m_mesureur = std::move(mesureur);
    m_mesures.clear();
}

ModeleHote::MesuresPolice& ModeleHote::Mesures(const PoliceControle& police) const
{
    for (MesuresPolice& mesures : m_mesures)
        if (mesures.cle == police)
            return mesures;
    const QFont qt = PoliceHote(police);
    return m_mesures.emplace_back(
        MesuresPolice{police, qt, QFontMetrics(qt).height() * ZoneDessin::TwipsParPixel, {}});
}

double ModeleHote::MesurerTexte(const QString& texte, const PoliceControle& police) const
{
    constexpr qsizetype TextesRetenus = 100000;   // a bound on the memory of the measures kept
    MesuresPolice& mesures = Mesures(police);
    QHash<QString, double>& largeurs = mesures.largeurs;
    const auto trouvee = largeurs.constFind(texte);
    if (trouvee != largeurs.constEnd())
        return *trouvee;
    // Reaching the bound drops every width kept for this font at once, rather than one entry;
    // later texts are measured again.
    if (largeurs.size() >= TextesRetenus)
        largeurs.clear();
    return *largeurs.insert(texte, m_mesureur(texte, mesures.police));
}

double ModeleHote::HauteurLigne(const PoliceControle& police) const { return Mesures(police).hauteurLigne; }

FenetreHote& ModeleHote::Fenetre(const QString& nom)
{
    auto it = m_fenetres.find(nom);
    if (it != m_fenetres.end())
        return *it->second;
    for (const FenetreConnue& connue : FenetresConnues) {
        if (QLatin1String(connue.nom).compare(nom, Qt::CaseInsensitive) == 0) {
            const QString nomExact = QLatin1String(connue.nom);
            auto fenetre = std::make_unique<FenetreHote>(*this, nomExact, connue.concevoir);
            // Keyed by the table's spelling, so a later lookup in any case finds this same window
            // through the case-blind map.
            return *m_fenetres.emplace(nomExact, std::move(fenetre)).first->second;
        }
    }
    throw HostError(QStringLiteral("Fenêtre inexistante : %1").arg(nom));
}

}  // namespace pavelin
