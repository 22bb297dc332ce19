<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Сохраните вызов макроса кнопкой со звёздочкой на его странице; ваше избранное появится здесь.</translation>
    </message>
</context>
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
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>Эта запись избранного содержит значение, которое нельзя использовать: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>Избранного пока нет.
Чтобы добавить, создайте вызов макроса и нажмите его кнопку со звёздочкой.</translation>
    </message>
</context>
</TS>
