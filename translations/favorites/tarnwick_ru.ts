<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Моё избранное</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Инструмент: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Задача: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Измерение: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Система ЧПУ: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Вызов макроса: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Удалить из избранного</translation>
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
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Проведите обратно для отмены</translation>
    </message>
</context>
</TS>
