// Small non-modal dialog that shows an upload's progress bar and its last status
// message; its owner drives it from the command sender's signals.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

class Progress : public QDialog
{
    Q_OBJECT
public:
    explicit Progress(QWidget *parent = nullptr);

    void setMaximum(int iMaximum);
    void setValue(int iValue);
    void setMessage(const QString &strMessage);

    int value() const;
    int maximum() const;
    QString messageText() const;

private:
    QProgressBar *progressBar;
    QLabel *label;
    QLabel *label_2;
};
