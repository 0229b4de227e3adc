/*
 * Binds the engine to its owner, picks how named files open from whether the owner reads streams,
 * and hands out one shared stop-word filter that is rebuilt only when the list changes.
 */
#include "engine/ResultorEngine.h"

#include "engine/StopWordFilter.h"
#include "text/StdioFile.h"

CResultorEngine::CResultorEngine(CResultOwner& owner) : m_owner(owner) {}

CResultorEngine::~CResultorEngine() = default;

unsigned CResultorEngine::NamedFileFlags() const {
  return m_owner.ReadsStreams() ? CStdioFile::readStreams : CStdioFile::modeRead;
}

std::shared_ptr<const StopWordFilter> CResultorEngine::StopWords() const {
  const std::lock_guard lock(m_stopWordsMutex);
  // A missing filter or a changed list version makes a new filter; callers still holding the old
  // one keep it alive through their shared pointer.
  if (!m_stopWordFilter || m_stopWordFilterVersion != m_stopWords.GetVersion()) {
    m_stopWordFilter = std::make_shared<const StopWordFilter>(m_stopWords);
    m_stopWordFilterVersion = m_stopWords.GetVersion();
  }
  return m_stopWordFilter;
}
