#pragma once

#include "platform/lecteur.h"

#include <QAudioOutput>
#include <QDeadlineTimer>
#include <QMediaPlayer>

namespace pavelin {

// The media player on Qt Multimedia. Loading runs in the background; it counts as failed when it has not
// ended within DelaiChargementMs, so that no caller waiting on the play state waits for ever.
class LecteurQt : public Lecteur {
public:
    LecteurQt();

    void DefinirUrl(const QString& url) override;
    QString Url() const override;
    void Play() override;
    void Stop() override;
    int PlayState() const override;
    double Duree() const override;  // waits, within the same limit, for a loading sound

protected:
    void LaisserPasserEvenements(QDeadlineTimer& limite) override;

private:
    bool EnChargement() const;

    mutable QMediaPlayer m_lecteur;
    QAudioOutput m_sortie;
    QString m_url;
    QDeadlineTimer m_finChargement;
};

}  // namespace pavelin
