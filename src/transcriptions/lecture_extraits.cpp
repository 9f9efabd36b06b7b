#include "transcriptions/lecture_extraits.h"

#include "host/modele_hote.h"
#include "platform/dialogues.h"
#include "shared/retranscription.h"

#include <utility>

namespace pavelin {

namespace {

constexpr std::size_t DernierIndiceInitial = 9999;

void ViderTable(EtatExtraits& x)
{
    x.XtrDeb.Recreer(DernierIndiceInitial);
    x.XtrFin.Recreer(DernierIndiceInitial);
    x.XtrThm.Recreer(DernierIndiceInitial);
    x.XtrTxt.Recreer(DernierIndiceInitial);
    x.NbXtr = 0;
}

// Adds a text line to the text of the extract being read: one CR after it, an empty line adding nothing
// once the text holds a line (a text that begins with empty lines keeps one leading CR).
void AjouterLigneTexte(QString& texte, QStringView ligne)
{
    texte += ligne;
    texte += u'\r';
    if (texte.size() > 1 && texte[texte.size() - 2] == u'\r')
        texte.chop(1);
}

void LireExtraits(const QList<QStringView>& lignes, EtatExtraits& x)
{
    // Each text is stored when the next extract opens and at the end, which is what storing it after
    // every line leaves, without copying a growing text at each line.
    x.TexteXtr.clear();
    bool enExtrait = false;
    std::size_t n = 0;
    for (const QStringView ligne : lignes) {
        const std::optional<Marqueur> marqueur = DecouperMarqueur(ligne);
        if (!marqueur) {
            AjouterLigneTexte(x.TexteXtr, ligne);
            continue;
        }
        if (!enExtrait) {
            x.XtrTxt.Modifier(n) = std::exchange(x.TexteXtr, QString());
            ++n;
            x.XtrDeb.Modifier(n) = marqueur->temps.toString();
            x.XtrThm.Modifier(n) = marqueur->theme.toString();
        } else {
            x.XtrFin.Modifier(n) = marqueur->temps.toString();
        }
        enExtrait = !enExtrait;
    }
    x.XtrTxt.Modifier(n) = x.TexteXtr;
    x.NbXtr = static_cast<float>(n);
    x.XtrDeb.Redimensionner(n);
    x.XtrFin.Redimensionner(n);
    x.XtrThm.Redimensionner(n);
    x.XtrTxt.Redimensionner(n);
}

void LireExtraitsCourants(Contexte& ctx)
{
    EtatExtraits& extraits = ctx.extraits;
    ViderTable(extraits);
    const EtatCorpus& corpus = ctx.corpus;
    if (corpus.EntCours <= 0 || corpus.EntCours > corpus.NbEntretiens) {
        ctx.dialogues.MsgBox(QStringLiteral("Lecture impossible!"), Dialogues::OK, TitreProgramme);
        return;
    }
    // A file that cannot be read leaves the table empty, as a missing one does.
    const std::optional<QString> fichier = LireRetranscription(corpus, corpus.EntCours);
    if (fichier)
        LireExtraits(DecouperLignes(*fichier), extraits);
}

}  // namespace

void Lire_Extraits(Contexte& ctx)
{
    FenetreHote& ecoute = ctx.hote.Fenetre(QStringLiteral("FrmEcoute"));
    ecoute.MousePointer(FenetreHote::Sablier);
    LireExtraitsCourants(ctx);
    ecoute.MousePointer(FenetreHote::Fleche);
}

}  // namespace pavelin
