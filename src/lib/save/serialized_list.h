#pragma once

#include <vector>

#include "engine/reflect/describe.h"

namespace Quarn::QuarnLib::DataStructures {

/// A list that is stored as a record, `{"values": [...]}`, so that it can be a dictionary's value.
template <class T>
class SerializedList : public std::vector<T> {
public:
    using std::vector<T>::vector;

private:
    void OnBeforeWrite() { values.assign(this->begin(), this->end()); }

    void OnAfterRead() {
        this->insert(this->end(), values.begin(), values.end());
        values.clear();
    }

    std::vector<T> values;  ///< means something only while the serializer is at work

    ENGINE_DESCRIBE(SerializedList, (), values)
};

}  // namespace Quarn::QuarnLib::DataStructures
