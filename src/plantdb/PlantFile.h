#pragma once
// What an existing plant database file must be before anything opens it:
// a readable, writable SQLite file, whole, of a schema this program knows.
// A file that is not gets a message naming it and the problem, and is left
// exactly as it was: never overwritten, migrated down or "repaired".

#include <QString>
#include <stdexcept>

namespace pcp::plantdb {

class PlantFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws PlantFileError when the file at path (which exists) cannot serve
// as a plant database. Reads only the file's header.
void checkPlantFile(const QString& path);

// The messages, one per problem, so tests and callers name them alike.
namespace plant_file {
QString directory(const QString& path);
QString unreadable(const QString& path);
QString readOnly(const QString& path);
QString empty(const QString& path);
QString notADatabase(const QString& path);
QString truncated(const QString& path);
QString damaged(const QString& path, const QString& databaseText);
QString newerSchema(const QString& path, int found, int known);
}  // namespace plant_file

}  // namespace pcp::plantdb
