#include "corpus/resumes_entretiens.h"

#include "corpus/dates_fichiers.h"
#include "platform/dialogues.h"
#include "shared/nombres.h"
#include "shared/retranscription.h"
#include "shared/sections.h"

#include <algorithm>

namespace pavelin {

namespace {

void SignalerRetranscriptionAbsente(Contexte& ctx, const Entretien& entretien)
{
    ctx.dialogues.MsgBox(QStringLiteral("Il y a un problème dans l'entretien suivant : \r") + entretien.Fichier
                             + QStringLiteral("\rSon fichier Rtr est introuvable"),
                         Dialogues::Exclamation, TitreProgramme);
}

// Observations of the first observation section after the duration line, each line followed by a CR.
// Returns the line from which extracts are looked for: after that section, or the first line when the
// file has none (the observations are then left as they were).
qsizetype LireObservations(const QList<QStringView>& lignes, Entretien& entretien)
{
    const std::optional<Section> section = TrouverSection(lignes, BaliseObservations, 1);
    if (!section)
        return 0;
    QString observations;
    for (const QStringView ligne : LignesDeSection(lignes, *section)) {
        observations += ligne;
        observations += u'\r';
    }
    entretien.Observations = observations;
    return section->fermeture + 1;
}

// Reads the extracts of one interview into fresh rows of the all-interview table, so that nothing of an
// earlier reading outlives it (an extract left open has no end).
void LireExtraitsEntretien(const QList<QStringView>& lignes, qsizetype debut, const LecteurNombres& nombres,
                           EtatCorpus& corpus, int i)
{
    Entretien& entretien = corpus.Entretiens[i];
    // Sized once for the most extracts the lines can hold, then cut to the count.
    const std::size_t plafond = static_cast<std::size_t>(std::max<qsizetype>(0, lignes.size() - debut) + 1) / 2;
    Tableau<QString> debuts, fins, themes;
    for (Tableau<QString>* rangee : {&debuts, &fins, &themes})
        rangee->Recreer(plafond);
    int n = 0;
    double somme = 0;
    bool enExtrait = false;
    std::optional<double> debutExtrait;
    for (qsizetype k = debut; k < lignes.size(); ++k) {
        const std::optional<Marqueur> marqueur = DecouperMarqueur(lignes[k]);
        if (!marqueur)
            continue;
        if (!enExtrait) {
            ++n;
            debuts[n] = marqueur->temps.toString();
            themes[n] = marqueur->theme.toString();
            debutExtrait = nombres.Lire(marqueur->temps);
        } else {
            fins[n] = marqueur->temps.toString();
            const std::optional<double> finExtrait = nombres.Lire(marqueur->temps);
            if (debutExtrait && finExtrait)  // times that are no numbers add nothing
                somme += *finExtrait - *debutExtrait;
        }
        enExtrait = !enExtrait;
    }
    for (Tableau<QString>* rangee : {&debuts, &fins, &themes})
        rangee->Redimensionner(n);
    corpus.XtrDebEnt[i] = std::move(debuts);
    corpus.XtrFinEnt[i] = std::move(fins);
    corpus.XtrThmEnt[i] = std::move(themes);
    entretien.NbExtraits = static_cast<float>(n);
    entretien.PrcRtr = entretien.Duree > 0 ? static_cast<float>(somme / entretien.Duree) : 0.0f;
}

void LireRetranscription(Contexte& ctx, const LecteurNombres& nombres, int i)
{
    EtatCorpus& corpus = ctx.corpus;
    Entretien& entretien = corpus.Entretiens[i];
    // A file that cannot be read is no more use than a missing one.
    const std::optional<TexteLu> fichier = LireRetranscription(corpus, i);
    if (!fichier) {
        SignalerRetranscriptionAbsente(ctx, entretien);
        return;
    }
    const QList<QStringView>& lignes = fichier->Lignes();
    entretien.Duree = lignes.isEmpty() ? 0.0f : static_cast<float>(nombres.Lire(lignes.first()).value_or(0));
    const qsizetype debutExtraits = LireObservations(lignes, entretien);
    LireExtraitsEntretien(lignes, debutExtraits, nombres, corpus, i);
}

}  // namespace

void Lire_Retranscriptions(Contexte& ctx, std::int16_t Debut, std::int16_t Fin)
{
    const LecteurNombres nombres;
    for (int i = std::max<int>(Debut, 0); i <= Fin; ++i) {
        Lire_DatesFichier(ctx, static_cast<std::int16_t>(i),
                          ctx.corpus.RepProjet + ctx.corpus.Entretiens[i].Fichier);
        LireRetranscription(ctx, nombres, i);
    }
}

}  // namespace pavelin
