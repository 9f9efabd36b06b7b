#include "corpus/resumes_entretiens.h"

#include "corpus/dates_fichiers.h"
#include "data/lecture_attributs.h"
#include "platform/dialogues.h"
#include "shared/nombres.h"
#include "shared/retranscription.h"
#include "shared/sections.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace pavelin {

namespace {

// What the reading of many interviews keeps from one to the next: the number reader, the local time
// zone, the listings of the folders where a file was not found by its exact name, and one shared text per
// theme code (codes repeat through a corpus: sharing spares an allocation
// for each extract).
class LectureEntretiens {
public:
    const LecteurNombres nombres;
    const QTimeZone fuseau = QTimeZone::systemTimeZone();
    IndexDossiers dossiers;
    QString tampon;  // the storage of the last text read, lent to the next reading
    std::vector<BornesExtrait> temps;  // the times of the interview being read, copied at their size

    static constexpr double PasUnNombre = std::numeric_limits<double>::quiet_NaN();
    double Temps(QStringView texte) const { return nombres.Lire(texte).value_or(PasUnNombre); }

    const QString& Theme(QStringView code)
    {
        quint64 cle = static_cast<quint64>(code.size());  // at most three characters: 2 + 3 x 16 bits
        for (const QChar c : code)
            cle = (cle << 16) | c.unicode();
        auto theme = m_themes.find(cle);
        if (theme == m_themes.end())
            theme = m_themes.insert(cle, code.toString());
        return *theme;
    }

private:
    QHash<quint64, QString> m_themes;
};

void SignalerRetranscriptionAbsente(Contexte& ctx, const Entretien& entretien)
{
    ctx.dialogues.MsgBox(QStringLiteral("Il y a un problème dans l'entretien suivant : \r") + entretien.Fichier
                             + QStringLiteral("\rSon fichier Rtr est introuvable"),
                         Dialogues::Exclamation, TitreProgramme);
}

// Observations of the first observation section after the duration line, each line followed by a CR.
// Returns where extracts are looked for: after that section, or from the first line when the file has
// none (the observations are then left as they were).
qsizetype LireObservations(QStringView texte, Entretien& entretien)
{
    const qsizetype ligne2 = LigneSuivante(texte, FinDeLigne(texte, 0));
    const std::optional<Section> section = TrouverSection(texte, BaliseObservations, ligne2);
    if (!section)
        return 0;
    QString observations;
    for (const QStringView ligne : LignesDeSection(texte, *section)) {
        observations += ligne;
        observations += u'\r';
    }
    entretien.Observations = observations;
    return section->suite;
}

// Writes `valeur` over `cible`, in the storage `cible` already has when that is its own and large enough:
// reading a corpus again then allocates nothing for the hundreds of thousands of extract times. A first
// reading makes each text at its size in one step, which costs less than growing an empty one.
void Ecraser(QString& cible, QStringView valeur)
{
    if (cible.isDetached() && cible.capacity() >= valeur.size())
        cible.setUnicode(valeur.data(), valeur.size());
    else
        cible = valeur.toString();
}

// Reads the extracts of one interview into its rows of the all-interview tables, written over from the
// first extract and cut after the last, so that nothing of an earlier reading outlives it (an extract left
// open has no end).
void LireExtraitsEntretien(QStringView texte, qsizetype debut, LectureEntretiens& lecture, EtatCorpus& corpus, int i)
{
    Entretien& entretien = corpus.Entretiens.Modifier(i);
    Tableau<QString>& debuts = corpus.XtrDebEnt.Modifier(i);
    Tableau<QString>& fins = corpus.XtrFinEnt.Modifier(i);
    Tableau<QString>& themes = corpus.XtrThmEnt.Modifier(i);
    std::vector<BornesExtrait>& temps = lecture.temps;
    temps.clear();
    std::size_t n = 0;
    double somme = 0;
    bool enExtrait = false;
    for (auto trouve = MarqueurSuivant(texte, debut); trouve; trouve = MarqueurSuivant(texte, trouve->suivante)) {
        const Marqueur& marqueur = trouve->marqueur;
        if (!enExtrait) {
            ++n;
            Ecraser(debuts.Modifier(n), marqueur.temps);
            // A row read before mostly holds this theme already: leaving it there spares counting the users
            // of a shared text up and down for each extract.
            if (themes[n] != marqueur.theme)
                themes.Modifier(n) = lecture.Theme(marqueur.theme);
            temps.push_back({lecture.Temps(marqueur.temps), LectureEntretiens::PasUnNombre});  // no end yet
        } else {
            Ecraser(fins.Modifier(n), marqueur.temps);
            BornesExtrait& extrait = temps.back();
            extrait.fin = lecture.Temps(marqueur.temps);
            if (!std::isnan(extrait.debut) && !std::isnan(extrait.fin))  // times that are no numbers add nothing
                somme += extrait.fin - extrait.debut;
        }
        enExtrait = !enExtrait;
    }
    if (enExtrait)
        fins.Modifier(n) = QString();
    corpus.XtrTpsEnt.Modifier(i).assign(temps.begin(), temps.end());
    // Kept at their size: the hundreds of thousands of rows of a large corpus would otherwise hold as much
    // room again as their times as numbers take.
    for (Tableau<QString>* table : {&debuts, &fins, &themes}) {
        table->Redimensionner(n);
        table->Resserrer();
    }
    entretien.NbExtraits = static_cast<float>(n);
    entretien.PrcRtr = entretien.Duree > 0 ? EnFlottant(somme / entretien.Duree) : 0.0f;
}

void LireRetranscription(Contexte& ctx, LectureEntretiens& lecture, int i, AttributsLus* lus)
{
    EtatCorpus& corpus = ctx.corpus;
    Entretien& entretien = corpus.Entretiens.Modifier(i);
    // A file that cannot be read is no more use than a missing one.
    std::optional<QString> fichier = LireRetranscription(corpus, i, std::move(lecture.tampon), &lecture.dossiers);
    if (lus)
        lus->Garder(static_cast<std::int16_t>(i), fichier ? LireSectionAttributs(*fichier) : std::nullopt);
    if (!fichier) {
        SignalerRetranscriptionAbsente(ctx, entretien);
        return;
    }
    const QStringView texte = *fichier;
    const QStringView ligne1 = texte.first(FinDeLigne(texte, 0));
    entretien.Duree = EnFlottant(lecture.nombres.Lire(ligne1).value_or(0));  // an empty file: no number
    const qsizetype debutExtraits = LireObservations(texte, entretien);
    LireExtraitsEntretien(texte, debutExtraits, lecture, corpus, i);
    lecture.tampon = std::move(*fichier);
}

}  // namespace

void Lire_Retranscriptions(Contexte& ctx, std::int16_t Debut, std::int16_t Fin, AttributsLus* lus)
{
    LectureEntretiens lecture;
    for (int i = std::max<int>(Debut, 0); i <= Fin; ++i) {
        Lire_DatesFichier(ctx, static_cast<std::int16_t>(i), ctx.corpus.RepProjet + ctx.corpus.Entretiens[i].Fichier,
                          lecture.fuseau, &lecture.dossiers);
        LireRetranscription(ctx, lecture, i, lus);
    }
}

}  // namespace pavelin
