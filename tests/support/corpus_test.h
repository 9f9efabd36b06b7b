#pragma once

#include "support/contexte_test.h"
#include "support/fichiers_test.h"

#include <QTemporaryDir>
#include <memory>

namespace pavelin::test {

// A fresh program state whose open corpus lies in a temporary folder; or a state given, such as one
// whose host windows are kept from one use to the next.
class CorpusTemporaire {
    std::unique_ptr<ContexteTest> m_propre;  // the state, when none is given

public:
    CorpusTemporaire() : m_propre(std::make_unique<ContexteTest>()), t(*m_propre) { Ouvrir(); }
    explicit CorpusTemporaire(ContexteTest& etat) : t(etat) { Ouvrir(); }

    QString Chemin(const QString& nom) const { return m_dossier.filePath(nom); }
    QString Dossier() const { return m_dossier.path(); }

    // Lists an interview (without writing any file) and returns its number.
    std::int16_t AjouterEntretien(const QString& fichier)
    {
        ++corpus().NbEntretiens;
        corpus().Entretiens.Modifier(corpus().NbEntretiens).Fichier = fichier;
        return corpus().NbEntretiens;
    }

    // Writes a file of the corpus folder from lines, each followed by CR LF, in Windows-1252.
    void EcrireLignes(const QString& nom, const QStringList& lignes) const { EcrireOctets(Chemin(nom), LignesCrLf(lignes)); }

    EtatCorpus& corpus() { return t.ctx.corpus; }

    ContexteTest& t;

private:
    void Ouvrir()
    {
        corpus().NomCorpus = Chemin(QStringLiteral("corpus.Crp"));
        corpus().RepProjet = m_dossier.path() + u'/';
    }

    QTemporaryDir m_dossier;
};

}  // namespace pavelin::test
