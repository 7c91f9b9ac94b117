/*
 * Holds the state shared across a running session and picks a capitalisation mode for a field by
 * looking its name up in two fixed lists.
 */
#include "core/Session.h"

#include "core/model/Setting.h"

namespace {

const QStringList kWordsArray{
    "member name", "full name", "nationality", "place of birth", "issuing authority", "country",
    "licensed to", "bank", "name on card", "billing address", "owner", "address", "salutation",
    "middle name", "last name", "first name", "job title", "company", "work address", "sign up with", "type",
};
const QStringList kSentensArray{
    "security question", "security answer", "wi-fi name", "admin name", "gender", "sex", "license class",
    "swift", "contents",
};

} // namespace

Session::Session()
    : m_wordsArray(kWordsArray)
    , m_sentensArray(kSentensArray)
{
}

int Session::m_getLogpropertyKeyCaptal(const QString& fieldName) const
{
    // The lists are lower case and match whole names only: "Full Name" gives 1, "Gender" gives 2
    // and "Full Names" gives 0.
    const QString name = fieldName.toLower();
    if (m_wordsArray.contains(name))
        return 1;
    if (m_sentensArray.contains(name))
        return 2;
    return 0;
}

void Session::resetForLaunch()
{
    // The pass phrase and the rating flag are left as they were.
    m_havePassView = 1;
    m_isAppFirst = 1;
    m_Tarnel.clear();
    m_isPopAlert = 0;
    m_appSetting.reset();
}
