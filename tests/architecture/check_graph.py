#!/usr/bin/env python3
"""Checks the code of src/ and app/ against the link graph CMake declares.

The graph comes from <build>/architecture/graph.txt, which the configure step writes: one line per target,
"name|folder|links;...|files;...". The check fails when
  - a file includes a header of a library its own library does not link, directly or through its links;
  - the libraries' links form a cycle;
  - a library below the engine (one of src/ that links no engine library) includes a platform header
    (SDL, GL, EGL, OpenAL, Bullet, GLM, spdlog, libpng, zlib) or a POSIX file header, or calls a POSIX file function;
  - a source file of src/ or app/ belongs to no library, or a quoted include names no file.
With --print it also prints the graph, lowest libraries first.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.MULTILINE)
PLATFORM_HEADER = re.compile(
    r"^(SDL|GL/|GLES|EGL/|KHR/|AL/|al\.h$|alc\.h$|efx|btBullet|Bullet|LinearMath/|glm/|spdlog/|png\.h$|zlib\.h$)")
POSIX_HEADER = re.compile(r"^(unistd\.h|fcntl\.h|dirent\.h|sys/(stat|types|file|mman)\.h)$")
POSIX_NAMES = ("open|openat|creat|fsync|fdatasync|rename|renameat|unlink|unlinkat|mkdir|mkdirat|rmdir|stat|"
               "lstat|fstat|fstatat|chmod|fchmod|chown|opendir|readdir|closedir|symlink|readlink|truncate|"
               "ftruncate|access|lseek|pread|pwrite|link")
# Unqualified or globally qualified calls; members (a.open()) and other namespaces (std::...) are not POSIX.
POSIX_CALL = re.compile(r"(?:(?<![\w:.>])::|(?<![\w:.>]))\b(" + POSIX_NAMES + r")\s*\(")
# Names too common as members to flag unqualified; the global qualification shows the POSIX call.
POSIX_GLOBAL_CALL = re.compile(r"(?<![\w:.>])::(close|read|write|dup|dup2|fcntl)\s*\(")
COMMENT_OR_STRING = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.DOTALL)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


class Library:
    def __init__(self, name, folder, links, files):
        self.name = name
        self.folder = folder
        self.links = links
        self.files = files


def read_graph(path):
    libraries = {}
    with open(path, encoding="utf-8") as graph:
        for line in graph:
            line = line.rstrip("\n")
            if not line:
                continue
            name, folder, links, files = line.split("|")
            libraries[name] = Library(name, folder, [l for l in links.split(";") if l],
                                      [f for f in files.split(";") if f])
    return libraries


def project_links(library, libraries):
    return [link for link in library.links if link in libraries]


def find_cycle(libraries):
    """One cycle of the link graph as a list of names, or None."""
    state = {}

    def visit(name, path):
        state[name] = "open"
        path.append(name)
        for link in project_links(libraries[name], libraries):
            if state.get(link) == "open":
                return path[path.index(link):] + [link]
            if link not in state:
                found = visit(link, path)
                if found:
                    return found
        path.pop()
        state[name] = "done"
        return None

    for name in sorted(libraries):
        if name not in state:
            found = visit(name, [])
            if found:
                return found
    return None


def closure(name, libraries, memo):
    """Every target the library links, directly or through its links (project and outside ones)."""
    if name in memo:
        return memo[name]
    memo[name] = set()
    reached = set()
    for link in libraries[name].links:
        reached.add(link)
        if link in libraries:
            reached |= closure(link, libraries, memo)
    memo[name] = reached
    return reached


def is_engine(library):
    return library.folder == "src/engine" or library.folder.startswith("src/engine/")


def below_engine(library, libraries, memo):
    if not library.folder.startswith("src/") or is_engine(library) or not library.files:
        return False
    return not any(link in libraries and is_engine(libraries[link])
                   for link in closure(library.name, libraries, memo))


def resolve(include, including_file, library, root):
    # As the compiler looks: beside the file, then the include folders (src, app, the library's own).
    candidates = [os.path.join(os.path.dirname(including_file), include), os.path.join("src", include),
                  os.path.join("app", include), os.path.join(library.folder, include)]
    for candidate in candidates:
        candidate = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check(root, libraries):
    errors = []
    cycle = find_cycle(libraries)
    if cycle:
        errors.append("cycle between libraries: " + " -> ".join(cycle))

    owner = {}
    for library in libraries.values():
        for file in library.files:
            owner[file] = library.name
    for top in ("src", "app"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for file_name in sorted(names):
                path = os.path.relpath(os.path.join(folder, file_name), root)
                if path.endswith(SOURCE_SUFFIXES) and path not in owner:
                    errors.append(f"{path}: belongs to no library (add its folder with orvanta_module)")

    memo = {}
    for path, name in sorted(owner.items()):
        library = libraries[name]
        reachable = closure(name, libraries, memo)
        logic = below_engine(library, libraries, memo)
        with open(os.path.join(root, path), encoding="utf-8") as source:
            text = source.read()
        for match in INCLUDE.finditer(text):
            kind, include = match.group(1), match.group(2)
            line = text.count("\n", 0, match.start()) + 1
            where = f"{path}:{line}"
            if logic and PLATFORM_HEADER.match(include):
                errors.append(f"{where}: platform header <{include}> in {name}, which is below the engine")
                continue
            if logic and POSIX_HEADER.match(include):
                errors.append(f"{where}: POSIX header <{include}> in {name}, which is below the engine; "
                              "files go through the engine's file interface")
                continue
            target = resolve(include, path, library, root)
            if target is None:
                if kind == '"':
                    errors.append(f'{where}: "{include}" names no file of src/ or app/')
                continue
            included = owner.get(target)
            if included is None or included == name:
                continue
            if included not in reachable:
                errors.append(f'{where}: {name} includes "{include}" of {included}, which it does not link '
                              f"({libraries[included].folder})")
        if logic:
            code = COMMENT_OR_STRING.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
            for pattern in (POSIX_CALL, POSIX_GLOBAL_CALL):
                for match in pattern.finditer(code):
                    line = code.count("\n", 0, match.start()) + 1
                    errors.append(f"{path}:{line}: POSIX file call {match.group(1)}() in {name}, which is "
                                  "below the engine; files go through the engine's file interface")
    return errors


def layers(libraries):
    """Each project library's height: 0 for one that links no project library."""
    height = {}

    def visit(name, seen):
        if name in height:
            return height[name]
        if name in seen:
            return 0
        seen.add(name)
        links = project_links(libraries[name], libraries)
        height[name] = 1 + max((visit(link, seen) for link in links), default=-1)
        return height[name]

    for name in libraries:
        visit(name, set())
    return height


def print_graph(libraries, out):
    height = layers(libraries)
    memo = {}
    out.write("library (folder): the libraries it links, then outside ones in brackets\n")
    for name in sorted(libraries, key=lambda n: (height[n], n)):
        library = libraries[name]
        own = project_links(library, libraries)
        outside = [link for link in library.links if link not in libraries]
        kind = ""
        if library.folder == "src":
            kind = ", gathers"
        elif not library.files:
            kind = ", no files yet"
        elif is_engine(library):
            kind = ", engine"
        elif below_engine(library, libraries, memo):
            kind = ", logic"
        line = f"{name} ({library.folder}{kind}): {' '.join(own) if own else '-'}"
        if outside:
            line += f" [{' '.join(outside)}]"
        out.write(line + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("graph", help="the graph.txt the configure step wrote")
    parser.add_argument("--source-dir", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                        help="the repository root (default: the one holding this script)")
    parser.add_argument("--print", action="store_true", help="print the graph as well")
    args = parser.parse_args()
    root = os.path.abspath(args.source_dir)
    libraries = read_graph(args.graph)
    if args.print:
        print_graph(libraries, sys.stdout)
    errors = check(root, libraries)
    for error in errors:
        print(error)
    if errors:
        print(f"dependency graph: {len(errors)} problem(s)")
        return 1
    print(f"dependency graph: {len(libraries)} targets, every include follows the links")
    return 0


if __name__ == "__main__":
    sys.exit(main())
