// A transcription on arbitrary bytes: the summaries (duration, observations, extracts, share), the extract
// reader and the attributes.

#include "corpus/resumes_entretiens.h"
#include "data/lecture_attributs.h"
#include "shared/fichier_texte.h"
#include "shared/sections.h"
#include "support/cible.h"
#include "support/corpus_test.h"
#include "transcriptions/lecture_extraits.h"

#include <cmath>

namespace pavelin::fuzz {

namespace {

using test::CorpusTemporaire;

// A transcription with observations, attributes and extracts, read before the input to see that reading
// again leaves nothing of it.
const QStringList Reference{"100",       "<|OBS|",      "Première note", "::5:: dans les notes", ">|OBS|",
                            "<|ATTR|",   "1,5",         "2, 3.5",        ">|ATTR|",              "::10::ABC",
                            "texte",     "::25,25::",   "::30::DEF",     "suite ::",             "::40::",
                            "::50::GHI", "::60::",      "::70::JKL",     "::80::",               "fin"};

// Lists the interviews "<nom>.wav", each with its sound.
void Lister(CorpusTemporaire& corpus, const QStringList& noms)
{
    for (const QString& nom : noms) {
        corpus.AjouterEntretien(nom + QStringLiteral(".wav"));
        VERIFIER(test::EcrireOctets(corpus.Chemin(nom + QStringLiteral(".wav")), "RIFF"));
    }
}

// Gives each of those interviews the transcription `octets`.
void Transcrire(CorpusTemporaire& corpus, const QStringList& noms, const QByteArray& octets)
{
    for (const QString& nom : noms)
        VERIFIER(test::EcrireOctets(corpus.Chemin(nom + QStringLiteral(".Rtr")), octets));
}

template <typename Textes>
QStringList Valeurs(const Textes& table)
{
    QStringList valeurs;
    for (std::size_t k = 0; k < table.Taille(); ++k)
        valeurs.append(table[static_cast<std::int64_t>(k)]);
    return valeurs;
}

bool MemeFlottant(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Interview j of `b` holds what interview i of `a` holds.
bool MemeResume(const EtatCorpus& a, int i, const EtatCorpus& b, int j, bool observations)
{
    const Entretien& x = a.Entretiens[i];
    const Entretien& y = b.Entretiens[j];
    return MemeFlottant(x.Duree, y.Duree) && x.NbExtraits == y.NbExtraits && MemeFlottant(x.PrcRtr, y.PrcRtr)
           && (!observations || x.Observations == y.Observations)
           && Valeurs(a.XtrDebEnt[i]) == Valeurs(b.XtrDebEnt[j]) && Valeurs(a.XtrFinEnt[i]) == Valeurs(b.XtrFinEnt[j])
           && Valeurs(a.XtrThmEnt[i]) == Valeurs(b.XtrThmEnt[j]);
}

// The extract reader finds the markers the summaries found, when no observation section hides some of
// them from the summaries.
void VerifierExtraits(CorpusTemporaire& corpus)
{
    corpus.corpus().EntCours = 1;
    Lire_Extraits(corpus.t.ctx);
    const EtatExtraits& x = corpus.t.ctx.extraits;
    const Entretien& e = corpus.corpus().Entretiens[1];
    const auto n = static_cast<std::size_t>(x.NbXtr);
    VERIFIER(x.XtrDeb.Taille() == n + 1 && x.XtrFin.Taille() == n + 1 && x.XtrThm.Taille() == n + 1
             && x.XtrTxt.Taille() == n + 1);
    VERIFIER(x.NbXtr == e.NbExtraits);
    VERIFIER(Valeurs(x.XtrDeb).mid(1) == Valeurs(corpus.corpus().XtrDebEnt[1]).mid(1));
    VERIFIER(Valeurs(x.XtrFin).mid(1) == Valeurs(corpus.corpus().XtrFinEnt[1]).mid(1));
    VERIFIER(Valeurs(x.XtrThm).mid(1) == Valeurs(corpus.corpus().XtrThmEnt[1]).mid(1));
}

}  // namespace

Graines GrainesDeLaCible()
{
    QByteArray lf = test::LignesCrLf(Reference);
    lf.replace("\r\n", "\n");
    return {
        {"reference.Rtr", test::LignesCrLf(Reference)},
        {"reference_lf.Rtr", lf},
        {"sans_observations.Rtr", test::LignesCrLf({"60", "::0::AAA", "texte", "::30::", "::31::B"})},
        {"virgules.Rtr", test::LignesCrLf({"200,5", "<|OBS|", ">|OBS|", "::12,5::AAA", "::62,625::", "::1e3::", "::-4::"})},
        {"marqueurs_isoles.Rtr", test::LignesCrLf({"100", "::", "a :: b", ":::::", "::10::ABCDEF", "::x::"})},
        {"attributs.Rtr", test::LignesCrLf({"10", "<|ATTR|", "1,2", "99,-1.5", "100,1", "0.5,3", "4.5,1e308", ">|ATTR|"})},
        {"vide.Rtr", {}},
    };
}

void EssayerEntree(QByteArrayView entree)
{
    const QByteArray octets = entree.toByteArray();
    const QString texte = DecoderWindows1252(entree);

    EtatCorpus frais;
    {
        CorpusTemporaire corpus(EtatVide());
        Lister(corpus, {"son"});
        Transcrire(corpus, {"son"}, octets);
        Lire_Retranscriptions(corpus.t.ctx, 1, 1);
        const Entretien& e = corpus.corpus().Entretiens[1];
        VERIFIER(corpus.t.dialogues.messages.empty());
        VERIFIER(std::isfinite(e.Duree) && !std::isinf(e.PrcRtr));
        const std::size_t taille = corpus.corpus().XtrDebEnt[1].Taille();
        VERIFIER(e.NbExtraits >= 0 && taille == static_cast<std::size_t>(e.NbExtraits) + 1);
        VERIFIER(corpus.corpus().XtrFinEnt[1].Taille() == taille && corpus.corpus().XtrThmEnt[1].Taille() == taille);
        frais = corpus.corpus();

        if (!texte.contains(BaliseObservations.ouverture))
            VerifierExtraits(corpus);

        Lire_Attributs(corpus.t.ctx, 1);
        VERIFIER(e.Valeurs[0] == 0);
        for (const float valeur : e.Valeurs)
            VERIFIER(!std::isinf(valeur));
    }

    // Read over an earlier reading of another transcription, and after another interview in the same pass:
    // what the fresh reading gave.
    CorpusTemporaire relu(EtatVide());
    const QStringList deux{"son", "autre"};
    Lister(relu, deux);
    Transcrire(relu, deux, test::LignesCrLf(Reference));
    Lire_Retranscriptions(relu.t.ctx, 1, 2);
    Transcrire(relu, deux, octets);
    Lire_Retranscriptions(relu.t.ctx, 1, 2);
    const qsizetype ligne2 = LigneSuivante(texte, FinDeLigne(texte, 0));
    const bool observations = TrouverSection(texte, BaliseObservations, ligne2).has_value();
    VERIFIER(MemeResume(frais, 1, relu.corpus(), 1, observations));
    VERIFIER(MemeResume(frais, 1, relu.corpus(), 2, observations));
}

}  // namespace pavelin::fuzz
