// A listening file on arbitrary bytes, for a sound whose duration is the input's first 8 bytes.

#include "corpus/ecoute.h"
#include "shared/fichier_ecoute.h"
#include "shared/nombres.h"
#include "support/cible.h"
#include "support/corpus_test.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pavelin::fuzz {

namespace {

QByteArray Entree(double duree, const QByteArray& ecoutes)
{
    return QByteArray(reinterpret_cast<const char*>(&duree), sizeof duree) + ecoutes;
}

}  // namespace

Graines GrainesDeLaCible()
{
    return {
        {"une_minute.bin", Entree(60, QByteArray("\x01\x00\x02\x00\x00\xff\x01", 7))},
        {"plus_long_que_le_son.bin", Entree(15, QByteArray(40, '\x01'))},
        {"vide.bin", Entree(100, {})},
        {"duree_negative.bin", Entree(-95, QByteArray(4, '\x01'))},
        {"duree_enorme.bin", Entree(1e30, QByteArray(16, '\x01'))},
        {"duree_nan.bin", Entree(std::nan(""), QByteArray(3, '\x01'))},
    };
}

void EssayerEntree(QByteArrayView entree)
{
    double duree = 0;
    // An input shorter than 8 bytes fills only the first bytes of the duration and leaves the rest
    // zero, so a 3-byte input gives a duration from those 3 bytes and an empty listening file.
    std::memcpy(&duree, entree.data(), std::min<std::size_t>(sizeof duree, entree.size()));
    const QByteArray ecoutes = entree.sliced(std::min<qsizetype>(sizeof duree, entree.size())).toByteArray();

    test::CorpusTemporaire corpus(EtatVide());
    const std::int16_t i = corpus.AjouterEntretien(QStringLiteral("son.wav"));
    VERIFIER(test::EcrireOctets(corpus.Chemin(QStringLiteral("son.Lct")), ecoutes));
    const std::int32_t nbTranches = NbTranchesEcoute(duree);
    // A NaN duration must yield no slices at all.
    VERIFIER(!std::isnan(duree) || nbTranches == 0);
    const std::optional<QByteArray> lues = LireFichierEcoute(corpus.Chemin(QStringLiteral("son.Lct")), nbTranches);
    // The reader must give exactly the first nbTranches bytes of the file; a negative count
    // expects nothing.
    VERIFIER(lues && *lues == ecoutes.left(std::max(0, nbTranches)));

    // The share over the slices of the interview's own duration, a float as the corpus holds it.
    Entretien& entretien = corpus.corpus().Entretiens.Modifier(i);
    // The duration goes through float as the corpus stores it, so the slice count is taken again
    // from that float at 373 rather than reused.
    entretien.Duree = EnFlottant(duree);
    // -1 is a marker: any other value afterwards proves Calculer_PrcLect wrote the share.
    entretien.PrcLect = -1;
    Calculer_PrcLect(corpus.t.ctx, i);
    const std::int32_t n = NbTranchesEcoute(entretien.Duree);
    // Slices past the end of the file count as not listened: with n = 10 and a 4-byte file holding
    // 3 non-zero bytes, the share is 3 / 10 = 0.3.
    const auto ecoutees = std::count_if(ecoutes.cbegin(), ecoutes.cbegin() + std::clamp<qsizetype>(n, 0, ecoutes.size()),
                                        [](char fois) { return fois != 0; });
    VERIFIER(entretien.PrcLect >= 0 && entretien.PrcLect <= 1);
    VERIFIER(entretien.PrcLect == (n > 0 ? static_cast<float>(static_cast<double>(ecoutees) / n) : 0.0f));

    // Without its file, an interview keeps the share it had.
    const std::int16_t sansFichier = corpus.AjouterEntretien(QStringLiteral("autre.wav"));
    Entretien& autre = corpus.corpus().Entretiens.Modifier(sansFichier);
    autre.Duree = corpus.corpus().Entretiens[i].Duree;
    autre.PrcLect = -1;
    // No "autre.Lct" was written, so the -1 marker must survive.
    Calculer_PrcLect(corpus.t.ctx, sansFichier);
    VERIFIER(corpus.corpus().Entretiens[sansFichier].PrcLect == -1);
}

}  // namespace pavelin::fuzz
