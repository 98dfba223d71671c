/*
 * Stores and hands back a data source whose type the implementer picks through T.
 */
#pragma once

namespace ov::data {

template <typename T> class II18nReader {
public:
    virtual ~II18nReader() = default;

    virtual void SetDataSource(T dataSource) = 0;
    virtual T GetDataSource() const = 0;
};

} // namespace ov::data
