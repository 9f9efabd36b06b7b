/*
 * Adapts QMediaPlayer to Lecteur. DefinirUrl sets the source and starts the deadline
 * m_finChargement, which EnChargement checks so that a load that never ends stops counting as
 * loading after DelaiChargementMs. PlayState maps media and playback status onto Etat, and Duree
 * blocks on a local event loop until loading ends or that deadline passes.
 */
#include "platform/lecteur_qt.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace pavelin {

LecteurQt::LecteurQt()
{
    m_sortie.setVolume(0.5f);
    m_lecteur.setAudioOutput(&m_sortie);
}

void LecteurQt::DefinirUrl(const QString& url)
{
    m_url = url;
    // Restarted with each new source, so the deadline counts from this call.
    m_finChargement.setRemainingTime(DelaiChargementMs);
    m_lecteur.setSource(url.isEmpty() ? QUrl() : QUrl::fromLocalFile(url));
}

QString LecteurQt::Url() const { return m_url; }

void LecteurQt::Play()
{
    if (!m_url.isEmpty())
        m_lecteur.play();
}

void LecteurQt::Stop() { m_lecteur.stop(); }

bool LecteurQt::EnChargement() const
{
    const QMediaPlayer::MediaStatus statut = m_lecteur.mediaStatus();
    // With a path set, NoMedia counts as loading too, until the deadline passes.
    const bool charge = statut == QMediaPlayer::LoadingMedia || (statut == QMediaPlayer::NoMedia && !m_url.isEmpty());
    return charge && !m_finChargement.hasExpired();
}

int LecteurQt::PlayState() const
{
    if (m_url.isEmpty())
        return Indefini;
    if (EnChargement())
        return Transition;
    switch (m_lecteur.mediaStatus()) {
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::InvalidMedia: return Indefini;
    default: break;
    }
    switch (m_lecteur.playbackState()) {
    case QMediaPlayer::PlayingState: return EnLecture;
    case QMediaPlayer::PausedState: return EnPause;
    default: return Pret;
    }
}

double LecteurQt::Duree() const
{
    if (EnChargement()) {
        // The user's input waits: only the player's own events run meanwhile.
        QEventLoop attente;
        QObject::connect(&m_lecteur, &QMediaPlayer::mediaStatusChanged, &attente, [this, &attente] {
            if (!EnChargement())
                attente.quit();
        });
        // Fires when the deadline's remaining time is up, clamped to zero, so the loop ends even
        // without a status change.
        QTimer::singleShot(std::max<qint64>(m_finChargement.remainingTime(), 0), &attente, &QEventLoop::quit);
        attente.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return PlayState() == Indefini ? 0.0 : m_lecteur.duration() / 1000.0;
}

void LecteurQt::LaisserPasserEvenements(QDeadlineTimer& limite)
{
    constexpr qint64 RegardMs = 20;
    QEventLoop boucle;
    // Each pause lasts at most 20 ms, less when the caller's limit is nearer: 5 ms left gives 5.
    QTimer::singleShot(std::clamp<qint64>(limite.remainingTime(), 0, RegardMs), &boucle, &QEventLoop::quit);
    boucle.exec();
}

}  // namespace pavelin
