#!/usr/bin/env python3
"""Writes the entity model's C++ from its declarations, whose format src/model/README.md describes.

Usage: generate_model.py OUTPUT_FOLDER FILE.components...
"""

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

KIND_LINE = re.compile(r"([A-Z]\w*)(?:\((.*)\))?((?:\s+\S+)*)")
EVENT_MARKS = ("any", "self", "any-removed", "self-removed")


class DeclarationError(Exception):
    pass


def lower_first(name):
    return name[0].lower() + name[1:]


def upper_first(name):
    return name[0].upper() + name[1:]


@dataclass
class Field:
    type: str
    name: str

    @property
    def argument(self):
        return "new" + upper_first(self.name)

    @property
    def listener_type(self):
        """Listeners get whatever owns memory by reference."""
        by_reference = self.type.startswith(("std::", "Task<", "Ostrid::", "ResourceAmounts"))
        return f"const {self.type}&" if by_reference else self.type


@dataclass
class Kind:
    name: str
    fields: list
    contexts: list
    struct: str
    package: str = ""
    doc: list = field(default_factory=list)
    events: list = field(default_factory=list)
    prefix: str = "is"
    unique: bool = False
    indexed: bool = False

    @property
    def qualified_name(self):
        return f"{self.package}.{self.struct}" if self.package else self.struct

    @property
    def getter(self):
        return lower_first(self.name)

    @property
    def flag(self):
        return self.prefix + self.name

    @property
    def parameters(self):
        return ", ".join(f"{f.type} {f.argument}" for f in self.fields)

    @property
    def arguments(self):
        return ", ".join(f"std::move({f.argument})" for f in self.fields)


class Event:
    """One event of a kind in one context, with the kind that holds its listeners."""

    def __init__(self, kind, mark, context):
        self.kind = kind
        self.any = mark.startswith("any")
        self.removed = mark.endswith("-removed")
        before, after = "Any" * self.any, "Removed" * self.removed
        self.name = before + context * (len(kind.contexts) > 1) + kind.name + after
        self.method = f"On{before}{kind.name}{after}"
        self.interface = f"I{self.name}Listener"
        self.values = [] if self.removed else kind.fields
        listeners = Field(f"std::vector<Ref<{self.interface}>>", "value")
        self.holder = Kind(f"{self.name}Listener", [listeners], [context], f"{self.name}ListenerComponent")


class Context:
    def __init__(self, name, declared, cleanup):
        self.name = name
        self.entity = f"{name}Entity"
        self.lookup = f"{name}ComponentsLookup"
        self.declared = sorted(declared, key=lambda kind: kind.name.lower())
        self.events = [Event(kind, mark, name) for kind in self.declared for mark in kind.events]
        self.kinds = sorted(self.declared + [event.holder for event in self.events],
                            key=lambda kind: (bool(kind.package), kind.qualified_name.lower()))
        self.uniques = [kind for kind in self.kinds if kind.unique]
        self.indexed = [kind for kind in self.kinds if kind.indexed]
        self.shared = [kind for kind in self.declared if len(kind.contexts) > 1]
        self.cleanup = cleanup
        for unknown in sorted(set(cleanup) - {kind.name for kind in declared}):
            raise DeclarationError(f"cleanup names {unknown}, which is no kind of the {name} context")

    def index(self, kind):
        return f"{self.lookup}::{kind.name}"


class Model:
    """Everything that the declaration files say."""

    def __init__(self, paths):
        self.includes, self.forwards, self.kinds, self._cleanup = set(), set(), [], {}
        for path in sorted(paths):
            self._read(path)
        names = sorted({name for kind in self.kinds for name in kind.contexts})
        self.contexts = [
            Context(name, [kind for kind in self.kinds if name in kind.contexts], self._cleanup.get(name, []))
            for name in names
        ]

    def _read(self, path):
        self._contexts, self._package, self._doc = [], "", []
        statement = ""
        for number, line in enumerate(path.read_text().splitlines(), 1):
            statement = f"{statement} {line.strip()}".strip()
            if statement.endswith(",") and not statement.startswith(("#", "///")):
                continue
            try:
                self._parse(statement)
            except DeclarationError as error:
                raise DeclarationError(f"{path}:{number}: {error}") from None
            statement = ""
        if statement:
            raise DeclarationError(f"{path}: the file ends inside a declaration")

    def _parse(self, statement):
        match statement.split():
            case []:
                pass
            case [comment, *_] if comment.startswith("#"):
                pass
            case ["///", *_]:
                self._doc.append(statement)
            case ["context", *names]:
                self._contexts = names
            case ["package", name]:
                self._package = name
            case ["include", header]:
                self.includes.add(header)
            case ["forward", "class" | "struct" as key, *names]:
                self.forwards.update((name, key) for name in names)
            case ["cleanup", *names]:
                for context in self._contexts:
                    self._cleanup.setdefault(context, []).extend(names)
            case _:
                self.kinds.append(self._parse_kind(statement))

    def _parse_kind(self, statement):
        parts = KIND_LINE.fullmatch(statement)
        if not parts or not self._contexts:
            raise DeclarationError(f"expected a kind after a context line, found '{statement}'")
        name, field_list, marks = parts.groups()
        if any(kind.name == name for kind in self.kinds):
            raise DeclarationError(f"{name} is declared twice")
        pairs = [text.strip().rsplit(" ", 1) for text in field_list.split(",")] if field_list else []
        if any(len(pair) != 2 for pair in pairs):
            raise DeclarationError(f"each field of {name} needs a type and a name")
        kind = Kind(name, [Field(*pair) for pair in pairs], self._contexts, f"{name}Component", self._package)
        kind.doc, self._doc = self._doc, []
        for mark in marks.split():
            match mark.split(":"):
                case ["unique"]:
                    kind.unique = True
                case ["index"] if len(kind.fields) == 1:
                    kind.indexed = True
                case ["event", event] if event in EVENT_MARKS:
                    kind.events.append(event)
                case ["prefix", prefix]:
                    kind.prefix = prefix
                case ["class", struct]:
                    kind.struct = struct
                case ["package", package]:
                    kind.package = package
                case _:
                    raise DeclarationError(f"{name} cannot take the mark '{mark}'")
        return kind


@dataclass
class Method:
    result: str
    name: str
    parameters: str
    body: str
    const: bool = False

    def declaration(self, before="", after=""):
        return f"  {before}{self.result} {self.name}({self.parameters}){' const' * self.const}{after};"

    def definition(self, owner):
        parameters = re.sub(r" = \w+", "", self.parameters)
        return f"{self.result} {owner}::{self.name}({parameters}){' const' * self.const} {{\n  {self.body}\n}}"


def entity_methods(context, kind):
    index = context.index(kind)
    if not kind.fields:
        return [Method("bool", kind.flag, "", f"return HasComponent({index});", const=True),
                Method("void", kind.flag, "bool value", f"SetFlag({index}, value);")]
    value = f"{kind.struct}{{{kind.arguments}}}"
    return [
        Method(f"{kind.struct}&", kind.getter, "", f"return Get<{kind.struct}>({index});", const=True),
        Method("bool", f"has{kind.name}", "", f"return HasComponent({index});", const=True),
        Method("void", f"Add{kind.name}", kind.parameters, f"Add({index}, {value});"),
        Method("void", f"Replace{kind.name}", kind.parameters, f"Replace({index}, {value});"),
        Method("void", f"Remove{kind.name}", "", f"Remove({index});"),
    ]


def registration_methods(context, event):
    holder, listener = event.holder, f"Ref<{event.interface}> value"
    index = context.index(holder)
    return [
        Method("void", f"Add{holder.name}", listener, f"AddListener<{holder.struct}>({index}, value);"),
        Method("void", f"Remove{holder.name}", f"{listener}, bool removeComponentWhenEmpty = true",
               f"RemoveListener<{holder.struct}>({index}, value, removeComponentWhenEmpty);"),
    ]


def all_entity_methods(context):
    blocks = [entity_methods(context, kind) for kind in context.declared]
    return blocks + [entity_methods(context, e.holder) + registration_methods(context, e) for e in context.events]


def unique_methods(context, kind):
    name, entity, group = kind.name, f"{kind.getter}Entity", f"Carriers({context.index(kind)})"
    find = Method(f"Ref<{context.entity}>", entity, "", f"return {group}.GetSingleEntity();", const=True)
    exists, destroy = f"return !{group}.empty();", f"if (auto entity = {entity}()) entity->Destroy();"
    if not kind.fields:
        write = (f"if (value == {kind.flag}()) return;\n"
                 f"  if (value) return CreateEntity()->{kind.flag}(true);\n  {destroy}")
        return [find, Method("bool", kind.flag, "", exists, const=True), Method("void", kind.flag, "bool value", write)]
    create = (f'RefuseSecond({context.index(kind)}, "{kind.qualified_name}", "{entity}");\n'
              f"  auto entity = CreateEntity();\n  entity->Add{name}({kind.arguments});\n  return entity;")
    replace = f"(has{name}() ? {entity}() : CreateEntity())->Replace{name}({kind.arguments});"
    return [
        find,
        Method(f"{kind.struct}&", kind.getter, "", f"return Carrier({context.index(kind)}).{kind.getter}();", True),
        Method("bool", f"has{name}", "", exists, const=True),
        Method(f"Ref<{context.entity}>", f"Set{name}", kind.parameters, create),
        Method("void", f"Replace{name}", kind.parameters, replace),
        Method("void", f"Remove{name}", "", destroy),
    ]


def index_type(context, kind):
    return f"ecs::PrimaryIndex<{context.entity}, {kind.fields[0].type}>"


def look_up_method(context, kind):
    key = kind.fields[0]
    index = f"static_cast<const {index_type(context, kind)}&>(GetEntityIndex(Contexts::{kind.name}))"
    return Method(f"Ref<{context.entity}>", f"GetEntityWith{kind.name}", f"{key.type} {key.name}",
                  f"return {index}.GetEntity({key.name});", const=True)


def context_methods(context):
    look_ups = [[look_up_method(context, kind)] for kind in context.indexed]
    return look_ups + [unique_methods(context, kind) for kind in context.uniques]


def declarations(blocks):
    for block in blocks:
        yield ""
        yield from (method.declaration() for method in block)


def struct_definition(kind):
    yield from kind.doc
    yield f"struct {kind.struct} {{"
    for member in kind.fields:
        yield f"  {member.type} {member.name}{{{'1, 0, 0, 0' if member.type == 'Quat' else ''}}};"
    yield "};"


def components_header(model):
    for name, key in sorted(model.forwards):
        *spaces, plain = name.split("::")
        yield f"namespace {'::'.join(spaces)} {{ {key} {plain}; }}" if spaces else f"{key} {name};"
    yield from (f"class {context.entity};" for context in model.contexts)
    for kind in model.kinds:
        yield ""
        yield from struct_definition(kind)
    for kind in model.kinds:
        if len(kind.contexts) > 1:
            yield f"\n/// For code that serves the entities of several contexts.\nclass I{kind.name}Entity {{\n public:"
            yield f"  virtual ~I{kind.name}Entity() = default;"
            yield from (m.declaration("virtual ", " = 0") for m in entity_methods(model.contexts[0], kind))
            yield "};"


def listeners_header(model):
    for context in model.contexts:
        for event in context.events:
            values = "".join(f", {f.listener_type} {f.name}" for f in event.values)
            yield f"class {event.interface} {{\n public:"
            yield f"  virtual void {event.method}({context.entity}& entity{values}) = 0;"
            yield f"\n protected:\n  ~{event.interface}() = default;\n}};"
            yield f"struct {event.holder.struct};\n"


def listener_components_header(model):
    for context in model.contexts:
        for event in context.events:
            yield from struct_definition(event.holder)


def context_header(context):
    name, entity = context.name, context.entity
    yield f"struct {context.lookup} {{\n  enum : int {{"
    yield from (f"    {kind.name}," for kind in context.kinds)
    yield "    TotalComponents\n  };"
    yield "  static const char* const componentNames[TotalComponents];"
    yield "  static const std::type_info* const componentTypes[TotalComponents];\n};\n"

    yield f"struct {name}Matcher : ecs::Matchers<{entity}> {{"
    yield from (f"  static const ecs::Matcher<{entity}> {kind.name};" for kind in context.kinds)
    yield "};\n"

    interfaces = "".join(f", public I{kind.name}Entity" for kind in context.shared)
    yield f"class {entity} final : public ecs::Entity{interfaces} {{\n public:\n  ~{entity}() override;"
    yield from declarations(all_entity_methods(context))
    yield "};\n"

    yield f"class {name}Context final : public ecs::Context<{entity}> {{\n public:"
    yield f"  {name}Context();\n  ~{name}Context() override;"
    yield from declarations(context_methods(context))
    yield "};"


def context_source(context):
    name, entity, lookup = context.name, context.entity, context.lookup
    yield f"static_assert({lookup}::TotalComponents <= ecs::KindSet::kCapacity);\n"
    yield f"const char* const {lookup}::componentNames[] = {{"
    yield from (f'    "{kind.name}",' for kind in context.kinds)
    yield f"}};\nconst std::type_info* const {lookup}::componentTypes[] = {{"
    yield from (f"    &typeid(toepoke::{kind.struct})," for kind in context.kinds)
    yield "};\nstatic ecs::Slot* (*const kSlotFactories[])() = {"
    yield from (f"    ecs::SlotOf<{kind.struct}>::New," if kind.fields else "    nullptr," for kind in context.kinds)
    yield "};\n"
    for kind in context.kinds:
        yield f"constinit const ecs::Matcher<{entity}> {name}Matcher::{kind.name} = AllOf({context.index(kind)});"

    yield f"\n{entity}::~{entity}() = default;"
    yield from (method.definition(entity) for block in all_entity_methods(context) for method in block)

    yield f"\n{name}Context::{name}Context()"
    yield f'    : Context({{"{name}", {lookup}::TotalComponents, {lookup}::componentNames,'
    yield f"               {lookup}::componentTypes, kSlotFactories}}) {{"
    yield from (f"  DeclareUnique({context.index(kind)});" for kind in context.uniques)
    yield f"}}\n{name}Context::~{name}Context() = default;"
    yield from (method.definition(f"{name}Context") for block in context_methods(context) for method in block)


def event_system(context, event):
    kind, entity = event.kind, context.entity
    values = "".join(f", _values.{f.name}" for f in event.values)
    yield f"class {event.name}EventSystem final : public ecs::EventSystem<{entity}> {{\n public:"
    yield f"  explicit {event.name}EventSystem(Contexts& contexts)"
    yield (f"      : EventSystem(contexts.{context.name.lower()}, {context.index(kind)}, "
           f"ecs::GroupEvent::{'Removed' if event.removed else 'Added'},")
    yield f"                    {context.index(event.holder)}, ecs::EventTarget::{'Any' if event.any else 'Self'}) {{}}"
    yield "\n private:"
    if event.values:
        yield f"  void Read(const {entity}& entity) override {{ _values = entity.{kind.getter}(); }}"
    yield f"  void Deliver({entity}& holder, {entity}& entity) override {{"
    yield f"    for (const auto& listener : Snapshot(holder.{event.holder.getter}().value, _listenerBuffer)) {{"
    yield f"      if (listener) listener->{event.method}(entity{values});\n    }}\n  }}\n"
    yield f"  std::vector<Ref<{event.interface}>> _listenerBuffer;"
    if event.values:
        yield f"  {kind.struct} _values;"
    yield "};\n"


def systems_source(context):
    name, member = context.name, f"contexts.{context.name.lower()}"
    yield "namespace {\n"
    for event in context.events:
        yield from event_system(context, event)
    for kind in context.cleanup:
        yield f"struct Destroy{kind}{name}System final : ecs::CleanupGroupSystem<{context.entity}> {{"
        yield f"  explicit Destroy{kind}{name}System(Contexts& contexts)"
        yield f"      : CleanupGroupSystem({member}.GetGroup({name}Matcher::{kind})) {{}}\n}};\n"
    yield "}  // namespace\n"
    yield f"{name}EventSystems::{name}EventSystems(Contexts& contexts) {{"
    yield from (f"  Add<{event.name}EventSystem>(contexts);" for event in context.events)
    yield f"}}\n\n{name}CleanupSystems::{name}CleanupSystems(Contexts& contexts) {{"
    yield from (f"  Add<Destroy{kind}{name}System>(contexts);" for kind in context.cleanup)
    yield f"  Add<ecs::DestroyOrphansSystem>({member});\n}}"


def systems_header(model):
    for context in model.contexts:
        for feature in (f"{context.name}EventSystems", f"{context.name}CleanupSystems"):
            yield f"class {feature} final : public ecs::Feature {{\n public:"
            yield f"  explicit {feature}(Contexts& contexts);\n}};\n"


def contexts_header(model):
    yield "/// The root of the entity model.\nclass Contexts : public Object {\n public:"
    yield "  /// The names of the entity indices."
    for context in model.contexts:
        yield from (f'  static constexpr std::string_view {kind.name} = "{kind.name}";' for kind in context.indexed)
    yield "\n  Contexts() { InitializeEntityIndices(); }\n"
    yield "  /// The run's instance, which the container also hands out.\n  static Contexts& sharedInstance();"
    yield "  /// Puts another in its place for as long as that one lives."
    yield "  static void sharedInstance(Contexts& replacement);\n"
    yield f"  std::array<ecs::ContextBase*, {len(model.contexts)}> allContexts();"
    yield "  /// Destroys every entity of every context.\n  void Reset();\n"
    yield from (f"  {context.name}Context {context.name.lower()};" for context in model.contexts)
    yield "\n private:\n  void InitializeEntityIndices();\n};"


def contexts_source(model):
    members = ", ".join(f"&{context.name.lower()}" for context in model.contexts)
    yield "namespace {\nstruct Replacement {\n  Ref<Contexts> contexts;\n};\n}  // namespace\n"
    yield "Contexts& Contexts::sharedInstance() {\n  const Replacement* replacement = FindModule<Replacement>();"
    yield "  return replacement && replacement->contexts ? *replacement->contexts : Module<Contexts>();\n}\n"
    yield "void Contexts::sharedInstance(Contexts& replacement) { Module<Replacement>().contexts = replacement; }\n"
    yield f"std::array<ecs::ContextBase*, {len(model.contexts)}> Contexts::allContexts() {{ return {{{members}}}; }}\n"
    yield "void Contexts::Reset() {\n  for (ecs::ContextBase* context : allContexts()) context->Reset();\n}\n"
    yield "void Contexts::InitializeEntityIndices() {"
    for context in model.contexts:
        member = context.name.lower()
        for kind in context.indexed:
            index = index_type(context, kind).replace("Ref<", "Ref<toepoke::")  # the names above hide the classes
            yield f"  {member}.AddEntityIndex(std::make_unique<{index}>("
            yield f"      {kind.name}, {member}.GetGroup({context.name}Matcher::{kind.name}),"
            yield f"      [](const {context.entity}& entity) {{ return entity.{kind.getter}().{kind.fields[0].name}; }}));"
    yield "}"


def files(model):
    """Yields each output's name, includes and lines."""
    context_headers = [f'"model/{context.name.lower()}_context.h"' for context in model.contexts]
    basics = ["<memory>", "<string>", "<vector>", '"engine/core/object.h"']
    root, holders, indices = '"model/contexts.h"', '"model/listener_components.h"', '"engine/ecs/primary_index.h"'
    yield "components.h", basics + sorted(model.includes), components_header(model)
    yield "listeners.h", ['"model/components.h"'], listeners_header(model)
    yield "listener_components.h", ['"model/listeners.h"'], listener_components_header(model)
    yield "systems.h", ['"engine/ecs/systems.h"', root], systems_header(model)
    yield "contexts.h", ["<array>"] + context_headers, contexts_header(model)
    yield "contexts.cpp", [root, '"engine/core/engine.h"'], contexts_source(model)
    for context in model.contexts:
        stem = context.name.lower()
        yield f"{stem}_context.h", [indices, '"model/listeners.h"'], context_header(context)
        yield f"{stem}_context.cpp", [root, holders], context_source(context)
        yield f"{stem}_systems.cpp", ['"engine/ecs/event_system.h"', holders, '"model/systems.h"'], systems_source(context)


def write_if_changed(path, includes, lines):
    head = ["// Written by tools/generate_model.py from src/model/*.components. Do not edit."]
    head += ["#pragma once"] * (path.suffix == ".h") + [""] + [f"#include {name}" for name in includes]
    text = "\n".join([*head, "", "namespace toepoke {", "", *lines, "", "}  // namespace toepoke", ""])
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__)
    try:
        model = Model([Path(name) for name in arguments[1:]])
    except (DeclarationError, OSError) as error:
        sys.exit(f"error: {error}")
    folder = Path(arguments[0])
    folder.mkdir(parents=True, exist_ok=True)
    for name, includes, lines in files(model):
        write_if_changed(folder / name, includes, lines)


if __name__ == "__main__":
    main(sys.argv[1:])
