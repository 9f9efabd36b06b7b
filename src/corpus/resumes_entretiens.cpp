#include "corpus/resumes_entretiens.h"

#include "corpus/dates_fichiers.h"
#include "corpus/lectures_paralleles.h"
#include "data/lecture_attributs.h"
#include "platform/dialogues.h"
#include "shared/nombres.h"
#include "shared/retranscription.h"
#include "shared/sections.h"
#include "shared/textes.h"

#include <QFuture>
#include <QMutex>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <vector>

namespace pavelin {

namespace {

// What cutting one transcription apart needs for a while: the list of its markers, and the column of the
// extracts' theme codes (their places in the transcription) before it is made whole.
struct Brouillon {
    std::vector<Marqueur> marqueurs;
    std::vector<QStringView> themes;
};

// Drafts, one for each thread reading at a time, kept for the whole pass instead of growing and shrinking
// the heap at each file, as far as an ordinary transcription needs them.
class Brouillons {
public:
    Brouillon Prendre()
    {
        const QMutexLocker verrou(&m_verrou);
        if (m_libres.empty())
            return {};
        Brouillon brouillon = std::move(m_libres.back());
        m_libres.pop_back();
        return brouillon;
    }

    void Rendre(Brouillon brouillon)
    {
        constexpr std::size_t MarqueursGardes = 1 << 16;
        if (brouillon.marqueurs.capacity() > MarqueursGardes)
            brouillon = Brouillon();
        const QMutexLocker verrou(&m_verrou);
        m_libres.push_back(std::move(brouillon));
    }

private:
    QMutex m_verrou;
    std::vector<Brouillon> m_libres;
};

// What the reading of many interviews keeps from one to the next: the number reader, the local time
// zone, the listings of the folders where a file was not found by its exact name, the drafts of the
// readings and the storage of their texts. Shared by the threads that read ahead.
struct LectureEntretiens {
    LectureEntretiens(bool avecAttributs, TamponsDeTexte& textes) : avecAttributs(avecAttributs), textes(textes) {}

    const bool avecAttributs;  // kept for the data table
    const LecteurNombres nombres;
    const QTimeZone fuseau = QTimeZone::systemTimeZone();
    IndexDossiers dossiers;
    Brouillons brouillons;
    TamponsDeTexte& textes;
};

// What the summaries take from one transcription, cut out of its text, which is then let go: the
// interview's rows of the extract tables, made whole, so that putting them in place costs nothing.
struct RetranscriptionLue {
    float duree = 0;
    std::optional<QString> observations;  // when the file has the section
    std::size_t nbExtraits = 0;
    TableauDeTemps debuts, fins;            // from index 1; no end text for an extract left open
    TableauDeTextes themes;
    double somme = 0;                       // the time covered by extracts whose times are numbers
    SectionAttributs attributs;
};

// One interview's files as the summaries read them. Read on a worker thread: nothing of the corpus is
// written there, and the boxes wait for the reading in order.
struct EntretienLu {
    int numero = 0;
    bool avecDates = true;  // false when its dates were taken before: only the transcription is read
    std::optional<DatesFichier> dates;
    std::optional<RetranscriptionLue> retranscription;
    std::exception_ptr erreur;  // raised by the reading, thrown again where it is taken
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
qsizetype LireObservations(QStringView texte, RetranscriptionLue& lue)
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
    lue.observations = std::move(observations);
    return section->suite;
}

// The extracts from `debut` on: markers alternate, opening and closing extracts. Each column is made whole at
// its size: the hundreds of thousands of rows of a large corpus would otherwise hold room to grow.
void LireExtraits(QStringView texte, qsizetype debut, const LecteurNombres& nombres, Brouillon& brouillon,
                  RetranscriptionLue& lue)
{
    std::vector<Marqueur>& marqueurs = brouillon.marqueurs;
    marqueurs.clear();
    for (auto trouve = MarqueurSuivant(texte, debut); trouve; trouve = MarqueurSuivant(texte, trouve->suivante))
        marqueurs.push_back(trouve->marqueur);
    const std::size_t n = (marqueurs.size() + 1) / 2;
    lue.nbExtraits = n;
    lue.debuts = TableauDeTemps(n + 1, nombres);
    lue.fins = TableauDeTemps(n + 1, nombres);
    brouillon.themes.assign(n + 1, QStringView());
    for (std::size_t k = 1; k <= n; ++k) {
        const Marqueur& ouverture = marqueurs[2 * k - 2];
        const double debutExtrait = lue.debuts.Poser(k, ouverture.temps, nombres);
        brouillon.themes[k] = ouverture.theme;
        if (2 * k - 1 == marqueurs.size())
            break;  // left open: no end
        const double finExtrait = lue.fins.Poser(k, marqueurs[2 * k - 1].temps, nombres);
        if (!std::isnan(debutExtrait) && !std::isnan(finExtrait))  // times that are no numbers add nothing
            lue.somme += finExtrait - debutExtrait;
    }
    lue.themes = TableauDeTextes(brouillon.themes);
}

RetranscriptionLue Resumer(QStringView texte, const LectureEntretiens& lecture, Brouillon& brouillon)
{
    RetranscriptionLue lue;
    if (lecture.avecAttributs)
        lue.attributs = LireSectionAttributs(texte);
    // An empty file has no number.
    lue.duree = EnFlottant(lecture.nombres.Lire(texte.first(FinDeLigne(texte, 0))).value_or(0));
    LireExtraits(texte, LireObservations(texte, lue), lecture.nombres, brouillon, lue);
    return lue;
}

// Reads interview i's sound dates (unless taken before) and transcription, as Lire_DatesFichier and
// LireRetranscription would, and cuts the transcription apart. A sound that is missing has its box first,
// and its transcription is read after it.
void LireEntretien(const EtatCorpus& corpus, LectureEntretiens& lecture, const LecturesJointes* jointes,
                   EntretienLu& lu)
{
    if (lu.avecDates) {
        lu.dates = LireDatesFichierTrouve(corpus.RepProjet + corpus.Entretiens[lu.numero].Fichier, lecture.fuseau,
                                          &lecture.dossiers);
        if (!lu.dates)
            return;
    }
    {
        // A file that cannot be read is no more use than a missing one.
        TamponsDeTexte::Pret pret(lecture.textes);
        std::optional<QString> texte = LireRetranscription(corpus, lu.numero, &lecture.dossiers,
                                                           [&pret](qint64 caracteres) { return pret.Prendre(caracteres); });
        if (texte) {
            Brouillon brouillon = lecture.brouillons.Prendre();
            lu.retranscription = Resumer(*texte, lecture, brouillon);
            lecture.brouillons.Rendre(std::move(brouillon));
            pret.Rendre(std::move(*texte));
        }
    }
    if (!lu.retranscription)
        return;
    if (jointes && !jointes->boite)
        jointes->lire(lu.numero, lu.retranscription->duree);
}

// Puts one interview's summary in place; its rows of the extract tables are replaced whole, so that
// nothing of an earlier reading outlives it.
void Appliquer(RetranscriptionLue& lue, EtatCorpus& corpus, int i)
{
    Entretien& entretien = corpus.Entretiens.Modifier(i);
    entretien.Duree = lue.duree;
    if (lue.observations)
        entretien.Observations = std::move(*lue.observations);
    entretien.NbExtraits = static_cast<float>(lue.nbExtraits);
    entretien.PrcRtr = entretien.Duree > 0 ? EnFlottant(lue.somme / entretien.Duree) : 0.0f;
    corpus.XtrDebEnt.Modifier(i) = std::move(lue.debuts);
    corpus.XtrFinEnt.Modifier(i) = std::move(lue.fins);
    corpus.XtrThmEnt.Modifier(i) = std::move(lue.themes);
}

// The files of interviews `debut` to `fin`, read on all cores while the caller goes on.
class Passage {
public:
    Passage(const EtatCorpus& corpus, LectureEntretiens& lecture, const LecturesJointes* jointes, int debut, int fin,
            bool datesDuPremier)
        : m_lus(static_cast<std::size_t>(fin - debut + 1))
    {
        for (std::size_t k = 0; k < m_lus.size(); ++k)
            m_lus[k].numero = debut + static_cast<int>(k);
        m_lus.front().avecDates = datesDuPremier;
        m_lecture = QtConcurrent::map(m_lus, [&corpus, &lecture, jointes](EntretienLu& lu) {
            lu.erreur = Capturer([&] { LireEntretien(corpus, lecture, jointes, lu); });
        });
    }
    // What is still being read is of no use: the reading stops at the interview it is at.
    ~Passage()
    {
        m_lecture.cancel();
        m_lecture.waitForFinished();
    }
    Passage(const Passage&) = delete;  // the threads write into m_lus
    Passage& operator=(const Passage&) = delete;

    int Fin() const { return m_lus.back().numero; }
    std::vector<EntretienLu>& Lus()
    {
        m_lecture.waitForFinished();
        return m_lus;
    }

private:
    std::vector<EntretienLu> m_lus;
    QFuture<void> m_lecture;
};

}  // namespace

void Lire_Retranscriptions(Contexte& ctx, std::int16_t Debut, std::int16_t Fin, AttributsLus* lus,
                           LecturesJointes* jointes, TamponsDeTexte* textes)
{
    EtatCorpus& corpus = ctx.corpus;
    const int premier = std::max<int>(Debut, 0);
    if (Fin < premier)
        return;
    // The table holds every interview of the range before any is read: writing one past its end would
    // move the others while the threads read their names.
    if (corpus.Entretiens.Taille() <= static_cast<std::size_t>(Fin))
        corpus.Entretiens.Modifier(Fin);
    TamponsDeTexte textesParDefaut;
    LectureEntretiens lecture(lus != nullptr, textes ? *textes : textesParDefaut);
    // The files are read ahead, some interviews at a time, and taken in order. After a box, what was read
    // ahead of it is read again, and the folders listed again: a file edited, renamed or moved while a box
    // is up is taken as it stands when the box closes.
    // The reading ahead then starts again from one interview, doubling, so that a corpus whose files are
    // mostly missing is not read many times over. While the main thread takes one passage, the next one is
    // being read.
    constexpr int PlusGrandPassage = 256;
    int passage = PlusGrandPassage;
    const auto lancer = [&](int debut, bool datesDuPremier) -> std::unique_ptr<Passage> {
        if (debut > Fin)
            return nullptr;
        auto lance = std::make_unique<Passage>(corpus, lecture, jointes, debut, std::min(int{Fin}, debut + passage - 1),
                                               datesDuPremier);
        passage = std::min(2 * passage, PlusGrandPassage);
        return lance;
    };
    std::unique_ptr<Passage> courant = lancer(premier, true), suivant;
    while (courant) {
        if (!suivant)
            suivant = lancer(courant->Fin() + 1, true);
        std::optional<int> boite;  // where the reading starts again after a box
        bool datesDuPremier = true;
        for (EntretienLu& lu : courant->Lus()) {
            // An error of the reading reaches the user where reading on this thread would have met it: after
            // the boxes of the interviews before, and after its sound's dates when it came later.
            const auto relancer = [&lu] {
                if (lu.erreur)
                    std::rethrow_exception(lu.erreur);
            };
            if (lu.avecDates && !lu.dates) {
                suivant.reset();  // nothing is read while a box is up
                relancer();
            }
            if (lu.avecDates && !Appliquer_DatesFichier(ctx, static_cast<std::int16_t>(lu.numero),
                                                        corpus.RepProjet + corpus.Entretiens[lu.numero].Fichier,
                                                        lu.dates)) {
                boite = lu.numero;  // its transcription is read after the box
                datesDuPremier = false;
                break;
            }
            relancer();
            if (lus)
                lus->Garder(static_cast<std::int16_t>(lu.numero),
                            lu.retranscription ? std::move(lu.retranscription->attributs) : std::nullopt);
            if (!lu.retranscription) {
                suivant.reset();
                SignalerRetranscriptionAbsente(ctx, corpus.Entretiens[lu.numero]);
                boite = lu.numero + 1;
                break;
            }
            Appliquer(*lu.retranscription, corpus, lu.numero);
        }
        if (boite) {
            if (jointes)
                jointes->boite = true;
            lecture.dossiers.Oublier();
            passage = 1;
            courant = lancer(*boite, datesDuPremier);
        } else {
            courant = std::move(suivant);
        }
    }
}

}  // namespace pavelin
