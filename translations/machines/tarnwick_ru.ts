<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>Станки</translation>
    </message>
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>Мои станки</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Имя: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Система ЧПУ: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>№: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Производитель: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Местоположение: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Удалить станок</translation>
    </message>
    <message>
        <source>No machines yet.
Tap the + button to add one.</source>
        <translation>Станков пока нет.
Чтобы добавить станок, нажмите кнопку +.</translation>
    </message>
</context>
</TS>
