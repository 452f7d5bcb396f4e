#pragma once
// The scheduling screen's plant with real forms plugged into the screen and
// a search dialog of the test's own that they use (the person answers it).

#include <functional>
#include <memory>

#include "SchedulingFixture.h"
#include "framework/search/SearchForm.h"
#include "support/SearchAnswers.h"

namespace pcp::test {

class PluggedFormsFixture : public SchedulingFixture {
 protected:
  using SchedulingFixture::SchedulingFixture;

  ~PluggedFormsFixture() override {
    screen.reset();  // with the forms it owns, before the search they use
    search.reset();
  }

  // A fresh screen on `line` with the forms `plug` fills in.
  void showLineWith(qlonglong line, const std::function<void(scheduling::SchedulingForms&)>& plug) {
    showScreen();
    showLine(line);
    search = std::make_unique<framework::SearchForm>(person, connection);
    scheduling::SchedulingForms forms;
    plug(forms);
    screen->setForms(std::move(forms));
  }

  std::unique_ptr<framework::SearchForm> search;
};

}  // namespace pcp::test
