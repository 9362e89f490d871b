/*
 * Builds a fixed-layout dialog in code: a caption, a progress bar and a status line. Each setter
 * and getter passes straight to the bar or the status label, so the owner can feed it from signals
 * and read back what it shows.
 */
#include "link/progress.h"

#include <QIcon>
#include <QLabel>
#include <QProgressBar>

Progress::Progress(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Progress"));
    setWindowTitle(tr("Progress"));
    setWindowIcon(QIcon(QStringLiteral(":/images/Icon1.ico")));
    // Matches the child geometry below: bar and status line are 481 wide at x 20, leaving 20 on
    // each side of 521.
    resize(521, 150);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(20, 40, 481, 23);
    progressBar->setValue(0);

    label = new QLabel(tr("Sending:"), this);
    label->setObjectName(QStringLiteral("label"));
    // As wide as its text needs, so that wider fonts do not cut it.
    label->setGeometry(20, 20, qMax(62, label->sizeHint().width()), 16);

    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(20, 90, 481, 20);
}

void Progress::setMaximum(int iMaximum)
{
    progressBar->setMaximum(iMaximum);
}

void Progress::setValue(int iValue)
{
    progressBar->setValue(iValue);
}

void Progress::setMessage(const QString &strMessage)
{
    label_2->setText(strMessage);
}

int Progress::value() const
{
    return progressBar->value();
}

int Progress::maximum() const
{
    return progressBar->maximum();
}

QString Progress::messageText() const
{
    return label_2->text();
}
