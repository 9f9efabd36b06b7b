#include "corpus/lectures_paralleles.h"

#include <algorithm>
#include <utility>

namespace pavelin {

namespace {

qint64 Octets(qint64 caracteres) { return caracteres * qint64{sizeof(QChar)}; }

}  // namespace

qint64 TamponsDeTexte::Tenus() const
{
    const QMutexLocker verrou(&m_verrou);
    return m_tenus;
}

qint64 TamponsDeTexte::PlusHaut() const
{
    const QMutexLocker verrou(&m_verrou);
    return m_plusHaut;
}

qint64 TamponsDeTexte::Reserver(qint64 caracteres, QString& tampon)
{
    QMutexLocker verrou(&m_verrou);
    for (;;) {
        // The smallest kept storage that holds the text; else the largest, too small, which new storage
        // replaces.
        const auto tient = std::find_if(m_gardes.begin(), m_gardes.end(),
                                        [caracteres](const QString& garde) { return garde.capacity() >= caracteres; });
        if (tient != m_gardes.end()) {
            tampon = std::move(*tient);
            m_gardes.erase(tient);
            return Octets(tampon.capacity());
        }
        const auto laisser = [this] {
            m_tenus -= Octets(m_gardes.back().capacity());
            m_gardes.pop_back();
        };
        if (!m_gardes.empty())
            laisser();
        // Room for the new storage, the largest kept storage let go first.
        while (!m_gardes.empty() && m_tenus + Octets(caracteres) > m_limite)
            laisser();
        if (m_tenus == 0 || m_tenus + Octets(caracteres) <= m_limite) {
            m_tenus += Octets(caracteres);
            m_plusHaut = std::max(m_plusHaut, m_tenus);
            return Octets(caracteres);
        }
        m_rendus.wait(&m_verrou);
    }
}

void TamponsDeTexte::Garder(QString tampon, qint64 octetsPretes)
{
    const QMutexLocker verrou(&m_verrou);
    const qint64 octets = Octets(tampon.capacity());
    // Kept from the smallest to the largest.
    const auto place = std::find_if(m_gardes.begin(), m_gardes.end(),
                                    [&tampon](const QString& garde) { return garde.capacity() > tampon.capacity(); });
    try {
        m_gardes.insert(place, std::move(tampon));
    } catch (...) {
        // Not kept: the storage goes with `tampon`, and what was counted for it with it.
        m_tenus -= octetsPretes;
        m_rendus.wakeAll();
        throw;
    }
    m_tenus += octets - octetsPretes;
    m_plusHaut = std::max(m_plusHaut, m_tenus);
    m_rendus.wakeAll();
}

void TamponsDeTexte::Oublier(qint64 octets)
{
    if (octets == 0)
        return;
    const QMutexLocker verrou(&m_verrou);
    m_tenus -= octets;
    m_rendus.wakeAll();
}

QString TamponsDeTexte::Pret::Prendre(qint64 caracteres)
{
    m_tampons.Oublier(std::exchange(m_octets, 0));
    QString tampon;
    m_octets = m_tampons.Reserver(caracteres, tampon);
    // New storage is made here, outside the lock, at the size counted for it.
    if (tampon.capacity() < caracteres)
        tampon.reserve(caracteres);
    return tampon;
}

void TamponsDeTexte::Pret::Rendre(QString texte)
{
    m_tampons.Garder(std::move(texte), std::exchange(m_octets, 0));
}

}  // namespace pavelin
