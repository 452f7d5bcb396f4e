#pragma once
// The column listing of a grid (TF_Listagem5): the shared page frame without
// its lines, a header label per column and one detail line per row, placed
// by layoutListing. Columns that do not fit even a landscape page are left
// out, and the first page says which.
//
//   TF_Listagem5 listing;
//   listing.CriaRelatorio(grid);                  // or a model and its columns
//   listing.title = "Listagem " + caption;
//   listing.printedAt = serverNow;  listing.logo = companyLogo;
//   TF_Preview(listing).Execute(interaction);

#include <QList>
#include <QString>

#include "framework/report/ListingLayout.h"
#include "framework/report/Relatorio_Default5.h"

class QAbstractItemModel;
class QTableView;

namespace pcp::framework::report {

struct ListingColumn {
  int modelColumn = 0;
  QString title;
  double width = 0;  // as on screen, in pixels (report units)
  bool numeric = false;  // printed right-aligned
};

// The model's columns with their header titles, the given widths, and
// numbers (a dataset's numeric fields, or cells the model right-aligns)
// right-aligned.
QList<ListingColumn> listingColumns(const QAbstractItemModel& model, const QList<int>& columns,
                                    const QList<double>& widths);

class TF_Listagem5 : public TF_Relatorio_Default5 {
 public:
  TF_Listagem5();

  // The listing of the model's rows in the columns given, in that order. A
  // null model builds nothing: the report prints only its page frame.
  void CriaRelatorio(const QAbstractItemModel* model, const QList<ListingColumn>& columns);
  // The listing of a grid: its visible columns, in the order and at the
  // widths shown.
  void CriaRelatorio(const QTableView& grid);

  const ListingLayout& layout() const { return layout_; }
  QStringList droppedTitles() const { return droppedTitles_; }

 private:
  ListingLayout layout_;
  QStringList droppedTitles_;
};

}  // namespace pcp::framework::report
