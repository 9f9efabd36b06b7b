#pragma once

// Silent stand-ins for the boxes and the progress display, so that a benchmark times the conversion alone.
#include "converter/mod_conversion.h"
#include "platform/dialogues.h"
#include "host/modele_hote.h"
#include "platform/horloge_qt.h"
#include "platform/lecteur.h"

#include <cstdio>

namespace pavelin {

// Any box but the completion's (information icon) tells of a failure: it is printed and counted, so that a
// benchmark never times a conversion that did not happen.
class DialoguesMuets : public Dialogues {
public:
    int MsgBox(const QString& texte, int style, const QString&) override
    {
        ++boites;
        if (style % 128 / 16 * 16 != Information) {
            std::fprintf(stderr, "%s\n", qPrintable(texte));
            ++echecs;
        }
        return RepOK;
    }
    QString ShowOpen(const QString&, const QString&, const QString&) override { return {}; }

    int echecs = 0;
    int boites = 0;   // every box, the information ones included
};

// The host windows' player: it holds the sound it is given and plays nothing.
class LecteurMuet : public Lecteur {
public:
    void DefinirUrl(const QString& url) override { m_url = url; }
    QString Url() const override { return m_url; }
    void Play() override {}
    void Stop() override {}
    int PlayState() const override { return Indefini; }
    double Duree() const override { return 0; }

protected:
    void LaisserPasserEvenements(QDeadlineTimer&) override {}

private:
    QString m_url;
};

class AffichageMuet : public AffichageConversion {
public:
    void DefinirProgressionMax(int) override {}
    void DefinirProgressionValeur(int) override {}
    void DefinirProgressionVisible(bool) override {}
    QString Titre() const override { return m_titre; }
    void DefinirTitre(const QString& titre) override { m_titre = titre; }
    void DefinirPart(const QString&) override {}
    void DefinirReste(const QString&) override {}
    void Repeindre() override {}
    bool AjoutAuCorpusCoche() const override { return false; }
    void Fermer() override {}

private:
    QString m_titre;
};

// A program state whose boxes and host player are silent, with the real clock.
struct ContexteMuet {
    DialoguesMuets dialogues;
    HorlogeQt horloge;
    LecteurMuet lecteur;
    ModeleHote hote{dialogues, lecteur};
    Contexte ctx{dialogues, horloge, hote};
};

}  // namespace pavelin
