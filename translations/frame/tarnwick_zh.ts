<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>控制系统选择</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>请选择您的控制系统：</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控制系统</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>机床</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





机床列表为空！</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
制造商：%1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
位置：%1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>名称：%1 
控制系统：%2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>删除机床</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">滑回以取消</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>不可能！</translation>
    </message>
</context>
<context>
    <name>CyclePageFrame</name>
    <message>
        <source>Macro call</source>
        <translation>宏调用</translation>
    </message>
    <message>
        <source>Favorite removed</source>
        <translation>已删除收藏</translation>
    </message>
    <message>
        <source>Favorite saved</source>
        <translation>已保存收藏</translation>
    </message>
    <message>
        <source>Please select a control first!</source>
        <translation>请先选择控制系统！</translation>
    </message>
    <message>
        <source>There is no macro call for this tool.</source>
        <translation>此刀具没有宏调用。</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Enter a name:</source>
        <translation>输入名称：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Entry found in database.</source>
        <translation>在数据库中找到该条目。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>您尚未在设置中选择默认数控系统！</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>数据库写入错误</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>数据库删除错误</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>收藏 %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>以英寸保存</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>以毫米保存</translation>
    </message>
</context>
<context>
    <name>FavoritePopup</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">输入错误：
刀尖圆角半径不得
大于半径</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>请输入刀具数据：</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>缺少输入：请在“名称”字段中输入内容</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>缺少输入：请从列表中选择控制系统</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>机床已保存</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>机床已更新</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>错误：
无法更新机床</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>错误：
无法保存机床</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>请输入您的机床数据：</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>机床数据</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>名称*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>控制系统*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>计量单位</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>选择机床类型</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>选择控制系统</translation>
    </message>
</context>
<context>
    <name>ToolOffsetCallEntry</name>
    <message>
        <source>Optional, you can enter your tool offset numbers:</source>
        <translation>可选：您可以输入刀具补偿号：</translation>
    </message>
    <message>
        <source>Please enter your tool offset numbers:</source>
        <translation>请输入刀具补偿号：</translation>
    </message>
    <message>
        <source>Tool offset numbers:</source>
        <translation>刀具补偿号：</translation>
    </message>
    <message>
        <source>Tool offset length:</source>
        <translation>长度补偿号：</translation>
    </message>
    <message>
        <source>Tool offset radius:</source>
        <translation>半径补偿号：</translation>
    </message>
</context>
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> 可选：刀具补偿号</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>长度补偿号：</translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>半径补偿号：</translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>请输入H或D</translation>
    </message>
</context>
</TS>
