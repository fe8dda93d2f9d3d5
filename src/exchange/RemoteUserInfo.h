#pragma once
// One user of the company's cloud table of users: the name shown in the remote-project dialog
// and the id that remote offers carry as owner and holder. Plain value.
#include <QString>

struct RemoteUserInfo
{
    QString displayName;
    int userId = -1;
    QString agency;
};
