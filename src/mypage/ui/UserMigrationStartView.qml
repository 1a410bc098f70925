import Velmora

Panel { name: "UserMigrationStartView" }
