/*
 * Reads the corpus file's two dictionary sections into ctx.dictionnaire, then draws the data
 * table. The "<|POS|" section is sought first, and its absence stops the reading before "<|DIC|"
 * is sought, so a call shows at most one box. Lire_BaseDonnees draws the table even when the
 * reading stopped early.
 */
#include "data/lecture_dictionnaire.h"

#include "data/table_donnees.h"
#include "platform/dialogues.h"
#include "shared/fichier_texte.h"
#include "shared/nombres.h"
#include "shared/sections.h"

namespace pavelin {

namespace {

const QString TitreErreur = QStringLiteral("Erreur lors de la recherche des informations sur la base de données");

// A variable or modality number: nothing outside 0..99.
std::optional<int> NumeroDictionnaire(QStringView texte) { return NumeroEnTete(texte, 0, 99); }

// The lines of a section, or a box naming its missing opening tag.
std::optional<QList<QStringView>> LignesDuDictionnaire(Contexte& ctx, QStringView texte, const Balise& balise,
                                                       const QString& nomBalise)
{
    const std::optional<Section> section = TrouverSection(texte, balise);
    if (!section) {
        ctx.dialogues.MsgBox(QStringLiteral("Impossible de trouver la balise d'ouverture du %1.").arg(nomBalise),
                             Dialogues::Information, TitreErreur);
        return std::nullopt;
    }
    return LignesDeSection(texte, *section);
}

void LireVariables(const QList<QStringView>& lignes, Dictionnaire& dico)
{
    for (const QStringView ligne : lignes) {
        const qsizetype p = ligne.indexOf(u',');
        // A line with no comma, or with a number outside 0..99, is skipped. The name keeps
        // everything after the first comma, commas included: "3,age, in years" names variable 3
        // "age, in years".
        const std::optional<int> v = p < 0 ? std::nullopt : NumeroDictionnaire(ligne.left(p));
        if (v)
            dico.VarNom.Modifier(*v) = ligne.sliced(p + 1).toString();
    }
}

void LireModalites(const QList<QStringView>& lignes, Dictionnaire& dico)
{
    for (const QStringView ligne : lignes) {
        // Lines that do not split into three fields are skipped; the label is the third field.
        const std::optional<TroisChamps> champs = DecouperAuxDeuxVirgules(ligne);
        if (!champs)
            continue;
        const std::optional<int> v = NumeroDictionnaire(champs->premier);
        const std::optional<int> m = NumeroDictionnaire(champs->deuxieme);
        // Both numbers must be valid; a later line for the same variable and modality overwrites
        // an earlier one.
        if (v && m)
            dico.VarMod.Modifier(*v).Modifier(*m) = champs->reste.toString();
    }
}

void LireDictionnaire(Contexte& ctx)
{
    // The opening has just read this file; should it have become unreadable, the dictionary stays empty.
    const std::optional<QString> fichier = LireFichierTexte(ctx.corpus.NomCorpus);
    if (!fichier)
        return;
    const auto variables = LignesDuDictionnaire(ctx, *fichier, BaliseVariables, QStringLiteral("POS"));
    if (!variables)
        return;
    LireVariables(*variables, ctx.dictionnaire);
    const auto modalites = LignesDuDictionnaire(ctx, *fichier, BaliseModalites, QStringLiteral("DIC"));
    if (modalites)
        LireModalites(*modalites, ctx.dictionnaire);
}

}  // namespace

void Lire_BaseDonnees(Contexte& ctx, const AttributsLus& lus)
{
    LireDictionnaire(ctx);
    // Drawn whatever was read, so the table shows what the dictionary already held when a section
    // was missing.
    Afficher_Donnees(ctx, lus);
}

}  // namespace pavelin
