#pragma once

// The object behind a seam's static instance()/setInstance() pair: the one installed by the
// start-up or a test, which stays owned by whoever installed it, else the process's own default.
// Each seam keeps one of these in its source file, and its instance() returns, for example,
// installedClock.installedOr([] { return SystemClock(); }).
template<typename T>
class ProcessInstance
{
public:
    // Installs the object returned from now on; nullptr goes back to the default.
    void setInstance(T *object) { m_installed = object; }

    // The installed object, or nullptr where the seam has no default.
    T *installed() const { return m_installed; }

    // For a seam whose default lives above it (a dialog the screens set at start-up): the object
    // used while none is installed. The caller keeps ownership.
    void setDefault(T *object) { m_default = object; }
    // The installed object, else the default set; nullptr where neither is.
    T *installedOrDefault() const { return m_installed ? m_installed : m_default; }

    // The installed object, else the default that makeDefault() returns: made on the first call
    // that needs it and kept until the process ends. A factory that throws makes nothing, and the
    // next call tries again.
    template<typename MakeDefault>
    T &installedOr(MakeDefault makeDefault) const
    {
        if (m_installed)
            return *m_installed;
        static auto processDefault = makeDefault();
        return processDefault;
    }

private:
    T *m_installed = nullptr;
    T *m_default = nullptr;
};
