/*
 * Creates the folder; Qt replaces XXXXXX to make its name unique.
 */
#include "TempDocuments.h"

TempDocuments::TempDocuments()
    : m_dir(QDir::tempPath() + "/velkin-test-XXXXXX")
{
}
